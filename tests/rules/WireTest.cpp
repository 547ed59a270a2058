/*
 * Takes records through the JSON codec in both directions: text is parsed to a Value, decoded to a
 * struct and encoded again, and the outcome is compared with exact text or with single fields.
 * Small local records cover nesting, inheritance and optional fields, and the later tests use the
 * protocol's own records. Strict mode throws on a wrong shape, while lenient mode drops what it
 * cannot read and goes on. The last test covers the texts for fitted parts and weapon slots.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "rules/protocol/commands/Login.h"
#include "rules/protocol/wire/Codec.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using wire::Mode;
using wire::Value;

struct Order {
  PackId Id{};
  std::vector<int> List;
  std::optional<std::int64_t> Time;
  WIRE_FIELDS(Id, List, Time)
};

struct Shelf {
  std::string Name;
  WIRE_FIELDS(Name)
};

// A record that holds the others and extends one, as a player's record does.
struct Stock : Shelf {
  std::map<int, Order> Orders;
  std::optional<Order> Next;
  double Weight = 0;
  Value Notes;
  WIRE_EXTENDS(Shelf, Orders, Next, Weight, Notes)
};

template <class T>
T decoded(std::string_view json, Mode mode = Mode::Lenient) {
  return wire::decode<T>(Value::parse(json), mode);
}

TEST(Wire, KeepsLargeIntegersExactAndLeavesOutWhatIsAbsent) {
  // The time is 2^53 + 1, which a double cannot hold: a trip through one would give
  // 9007199254740992.
  const std::string json = R"({"Id":7,"List":[1,2],"Time":9007199254740993})";
  EXPECT_EQ(wire::encode(decoded<Order>(json, Mode::Strict)).dump(), json);
  // An unset optional vanishes from the text, but an empty list is still written.
  EXPECT_EQ(wire::encode(Order{}).dump(), R"({"Id":0,"List":[]})");
  EXPECT_EQ(wire::encode(EmptyReply{}).dump(), "{}");
}

TEST(Wire, TwoRecordsAreTheSameExactlyWhenTheyEncodeAlike) {
  const Stock stock = decoded<Stock>(
      R"({"Name":"north","Orders":{"1":{"Id":3,"List":[1,2]},"4":{"Id":5,"List":[],"Time":6}},"Weight":2.5,)"
      R"("Notes":{"a":[1]}})");
  const std::pair<const char*, std::function<void(Stock&)>> changes[] = {
      {"nothing", [](Stock&) {}},
      {"a field of the base", [](Stock& s) { s.Name = "south"; }},
      {"an item deep in a list", [](Stock& s) { s.Orders[1].List[1] = 7; }},
      {"a list grown", [](Stock& s) { s.Orders[1].List.push_back(0); }},
      {"an optional filled", [](Stock& s) { s.Next = Order{}; }},
      {"an optional emptied", [](Stock& s) { s.Orders[4].Time.reset(); }},
      {"a key of a map", [](Stock& s) { s.Orders[2] = s.Orders[1], s.Orders.erase(1); }},
      {"an entry added", [](Stock& s) { s.Orders[9]; }},
      {"a number", [](Stock& s) { s.Weight = 2.25; }},
      {"a loose value", [](Stock& s) { s.Notes = Value::parse(R"({"a":[2]})"); }},
      {"a change undone", [](Stock& s) { s.Orders[1].List.push_back(0), s.Orders[1].List.pop_back(); }},
  };
  for (const auto& [what, change] : changes) {
    Stock changed = stock;
    change(changed);
    // Compares two answers, not an expected one, so same() fails whether it misses a change or
    // reports one for the undone push.
    EXPECT_EQ(wire::same(stock, changed), wire::encode(stock) == wire::encode(changed)) << what;
  }
}

TEST(Wire, WritesJsonAsItAlwaysHas) {
  // Text that the server stored before must come out the same, byte for byte.
  for (const char* json :
       {R"({"Id":7,"List":[1,-2,9223372036854775807,-9223372036854775808],"Time":null})",
        R"({"a":{},"b":[],"c":[[{}]],"d":true,"e":false,"f":"plain text / 1"})",
        R"([2.5,0.1,3.0,-0.0,1e+300,1.7976931348623157e+308,5e-324])",
        R"({"名字":"晚风小七","quote":"say \"hi\"\\","tab":"a\tb\n\r\b\f\u0001\u001f"})"}) {
    EXPECT_EQ(Value::parse(json).dump(), json);
  }
  // The byte FF is not valid UTF-8 and becomes U+FFFD, while the A after it survives.
  EXPECT_EQ(Value(std::string("\xff\x41")).dump(), "\"\xEF\xBF\xBD\x41\"");
  // A repeated key keeps its first place but takes its last value.
  EXPECT_EQ(Value(Value::Object{{"a", 1}, {"b", 2}, {"a", 3}}).dump(), R"({"a":3,"b":2})");
  Value::Object many;
  // Forty entries share thirty keys, so 30 to 39 overwrite 0 to 9: key "0" ends with 30.
  for (int n = 0; n < 40; ++n) many.emplace_back(std::to_string(n % 30), n);
  EXPECT_TRUE(Value(many).dump().starts_with(R"({"0":30,"1":31,)"));
  EXPECT_EQ(Value(std::numeric_limits<double>::quiet_NaN()).dump(), "null");
}

TEST(Wire, StrictDecodingRefusesAnythingButTheDeclaredShape) {
  // Even strict mode takes an empty object for an empty list and ignores unknown keys.
  EXPECT_NO_THROW(decoded<Order>(R"({"Id":7,"List":{},"Other":1})", Mode::Strict));
  // 4294967303 is 2^32 + 7 and would pass for 7 if it were cut to 32 bits. The lone brace already
  // fails in the parser, which throws the same error type.
  for (const char* json :
       {R"({"List":[]})", R"({"Id":"7","List":[]})", R"({"Id":7.5,"List":[]})",
        R"({"Id":4294967303,"List":[]})", R"({"Id":1e300,"List":[]})", R"({"Id":7,"List":[null]})",
        R"({"Id":7,"List":{"1":1}})", R"({"Id":7,"List":[],"Time":true})", "[1]", "null", "{"}) {
    EXPECT_THROW(decoded<Order>(json, Mode::Strict), wire::Error) << json;
  }
  EXPECT_THROW(Value::parse(std::string(9000, '[') + std::string(9000, ']')), wire::Error);
}

TEST(Wire, LenientDecodingSkipsOnlyWhatIsBad) {
  const auto reply = decoded<EnterGameReply>(R"({"GuideIds":{},"User":{"Coin":"15","Gold":"much","Name":7},
      "Pack":[{"Id":1,"Position":[]},"junk",{"Id":2}],"Heros":{"2":{"HeroId":2}},"Task":3,"Token":"t"})");
  EXPECT_EQ(reply.User.Coin, 15);
  EXPECT_EQ(reply.User.Gold, std::nullopt);
  EXPECT_EQ(reply.User.Name, "7");
  ASSERT_EQ(reply.Pack.size(), 2u);
  EXPECT_EQ(reply.Pack[0].Position, std::nullopt);
  // Heros came as an object keyed "2"; its values are read as a list, so the record sits at index
  // 0.
  EXPECT_EQ(reply.Heros.at(0).HeroId, 2);
  EXPECT_EQ(reply.Token, "t");
  EXPECT_FALSE(wire::decode<EnterGame::Reply>(Value()));
}

TEST(Wire, AnyIfNewUserButFalseMeansANewCharacter) {
  // Zero is not the literal false, so it counts as a new user.
  EXPECT_TRUE(decoded<EnterGameReply>(R"({"IfNewUser":0})").IfNewUser);
  EXPECT_FALSE(decoded<EnterGameReply>(R"({"IfNewUser":false})").IfNewUser);
  EXPECT_FALSE(decoded<EnterGameReply>("{}").IfNewUser);
  EXPECT_TRUE(wire::encode(EnterGameReply{})["IfNewUser"].isNull());
}

TEST(Wire, EveryMergeParsesClaimedGiftsAndKeepsTheOtherFields) {
  UserRecord user{.Name = "夜莺", .Coin = 5};
  merge(user, decoded<UserPatch>(R"({"VipAward":"1,x,3","Gold":9})"));
  // A zero is a value and replaces the 5, while fields absent from the patch keep what they had.
  merge(user, {.Coin = 0});
  EXPECT_THAT(user.VipAward, ElementsAre(1, 3));
  EXPECT_EQ(std::tie(user.Name, user.Coin, user.Gold), std::tuple("夜莺", 0, 9));
  EXPECT_EQ(wire::encode(user)["VipAward"], Value("1,3"));
}

TEST(Wire, PartAndSlotTextsAreValidated) {
  const FittedParts loader{{COMPONENT_TYPE::LOADER, ItemId{322}}};
  EXPECT_EQ(formatParts(loader), R"({"4":322})");
  // Text numbers are accepted; an unknown type, a key that is no number, a zero item and a list
  // are dropped.
  EXPECT_EQ(parseParts(R"({"4":"322","9":1,"x":2,"1":0,"2":[]})"), loader);
  EXPECT_TRUE(parseParts("{broken").empty());
  EXPECT_EQ(formatWeaponSlots({1, 3}), "101,103");
  // Slot n is written as 100 + n. The smallest int is included because subtracting 100 from it
  // would overflow.
  EXPECT_THAT(parseWeaponSlots("101,x,,103,107,100,-2147483648"), ElementsAre(1, 3));
}

}  // namespace
}  // namespace dusk
