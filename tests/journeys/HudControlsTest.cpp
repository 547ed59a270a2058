// The HUD's pads and buttons, and the keys that press them.

#include <fmt/format.h>

#include "HudJourney.h"
#include "battle/hud/controls/Joystick.h"
#include "battle/world/MonsterFactory.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/RadialProgress.h"
#include "engine/scene/Director.h"
#include "player/DataJsonHelper.h"
#include "server/model/Player.h"

namespace dusk::test {
namespace {

using enum ControlStyle;
using HudControls = HudJourney;

TEST_F(HudControls, ThreeFingersWalkAimAndJumpAtOnce) {
  arrive();
  enterQuietField();
  holdOn(1, "joystickBg");
  play("wait 0.1");
  EXPECT_FALSE(hero().moving) << "a finger that rests has no direction";
  // An offset with no sideways part still sets a direction, and it is to the right.
  dragOn(1, "joystickBg", {0, 5});
  EXPECT_TRUE(hero().moving && hero().movingDir == 1);

  holdOn(2, "shootJoystickBg");
  dragOn(2, "shootJoystickBg", {-70, 0});
  EXPECT_TRUE(hero().attacking);
  EXPECT_EQ(hero().attackDeg, 0) << "a quick tap does not turn the aim";
  play("wait 0.1");
  // The offset itself points at about 136 degrees, while the aim is expected to be 130, so the pad
  // does not pass the raw angle on.
  dragOn(2, "shootJoystickBg", {-300, 290});
  EXPECT_EQ(hero().attackDeg, 130);
  dragOn(2, "shootJoystickBg", {10, 0});
  EXPECT_EQ(hero().attackDeg, 130) << "the dead zone keeps the aim";

  holdOn(3, "Button_Jump");
  EXPECT_TRUE(hero().jumping);
  // Fingers 1 and 3 leave while finger 2 stays on its pad, so walking must end without ending the
  // fire.
  play({"up 3", "up 1"});
  EXPECT_FALSE(hero().moving);
  EXPECT_TRUE(hero().attacking);

  // Lets go of the pad from the code while finger 2 is still down. The drag that follows belongs
  // to the old press and must neither fire nor turn the aim.
  hud().joystick().releaseRightTouch();
  dragOn(2, "shootJoystickBg", {80, 0});
  EXPECT_FALSE(hero().attacking);
  EXPECT_EQ(hero().attackDeg, 130) << "a released pad waits for a new press";
}

TEST_F(HudControls, ACancelledTouchOrARebuildLetsGoOfEveryControl) {
  arrive();
  enterQuietField();
  // Each interruption is tried with both ways of moving, four rounds in all. The first takes the
  // touches away, the second the controls beneath them.
  const std::function<void()> interruptions[] = {[this] { pilot().director().touches().cancelAll(); },
                                                 [] { hud().reCreateUIBottom(); }};
  for (const ControlStyle moving : {Joystick, Buttons}) {
    chooseControls(moving, Joystick);
    // Rebuilds the controls so that the chosen scheme is on the screen before a finger goes down.
    hud().reCreateUIBottom();
    for (const auto& interrupt : interruptions) {
      const char* control = moving == Joystick ? "joystickBg" : "right_Button";
      holdOn(1, control);
      dragOn(1, control, {20, 0});
      holdOn(2, "shootJoystickBg");
      ASSERT_TRUE(hero().moving && hero().attacking);
      interrupt();
      play("wait 0.1");
      EXPECT_FALSE(hero().moving || hero().attacking) << control;
      // After a rebuild the fingers are still down, so they are cancelled here and the next round
      // can press anew.
      pilot().director().touches().cancelAll();
    }
  }
}

TEST_F(HudControls, ItemsAreCountedAgainstStockAndLimit) {
  // The stocks are set so that each item runs out for a different reason. Potions go 2/3, 1/2,
  // 0/1: the stock ends with one use left. Ammo goes 1/2, then 5/1 as the small box is gone and
  // the five big ones take its place, then 4/0: the uses end with stock left.
  arrive(10, [](server::Call& call) {
    call.player().spend(item::kLifePotion, 1);
    call.player().spend(item::kAmmoBox, 2);
    call.player().grant(item::kBigAmmoBox, 5);
  });
  enterQuietField();
  const std::string smallBox = widget<ImageView>("Image_7").imageName();
  // Hurts the hero first, so that the potions have something to heal and the check on his health
  // below can tell.
  setHp(hero(), 1);
  for (const auto& [key, button, texts] :
       {std::tuple("f", "Image_BloodAddBg", std::array{"2/3", "1/2", "0/1"}),
        std::tuple("r", "Image_BulletAddBg", std::array{"1/2", "5/1", "4/0"})}) {
    // The text is checked before each press, so the third press already meets a spent item. The
    // tap after the loop tries once more with the button, and the count must not move.
    for (const char* text : texts) {
      EXPECT_EQ(textOf(button, "Text_AddNum"), text);
      pressKey(key);
    }
    play(fmt::format("tap {}", button));
    EXPECT_EQ(textOf(button, "Text_AddNum"), texts.back());
    EXPECT_NE(widget(button).color(), kWhite);
  }
  EXPECT_GT(hero().attr.getHpPercent(), 10);
  EXPECT_NE(widget<ImageView>("Image_7").imageName(), smallBox);
  EXPECT_EQ(tools().usePropNum(item::kBigAmmoBox), 1);
}

TEST_F(HudControls, ASkillsCooldownOutlastsARebuildAndTheMissilesNeedFullAnger) {
  arrive();
  enterQuietField();
  pressKey("1");
  const Seconds cooldown = hero().getSkillCDTimeById(1);
  ASSERT_GT(cooldown, 4);
  pilot().wait(cooldown / 2);
  hud().reCreateUIBottom();
  // The ring is new after the rebuild, so a value near 50 shows that it was filled from the hero's
  // running cooldown and not started over.
  EXPECT_NEAR(widget<RadialProgress>("Button_Skill1", "cdProgress").percentage(), 50, 10);
  // A tap halfway through must not start the skill again: about half the time is left, whereas a
  // restart would put it back at the full cooldown.
  play("tap Button_Skill1");
  EXPECT_LT(hero().getSkillCDTimeById(1), cooldown * 0.6);
  // The rest of the cooldown and a little more, after which the same tap does start the skill and
  // the full time is back.
  pilot().wait(cooldown / 2 + 1.1);
  play("tap Button_Skill1");
  EXPECT_EQ(hero().getSkillCDTimeById(1), cooldown);

  // One short of full, so the first press must leave the anger as it is. A single hit then fills
  // it, and the next press spends all of it.
  hero().anger = MaxAnger - 1;
  pressKey("4");
  EXPECT_EQ(hero().anger, MaxAnger - 1);
  hero().scoreHit(false);
  EXPECT_EQ(widget<Node>("Button_Skill4", "sprite").color(), kWhite);
  pressKey("4");
  EXPECT_EQ(hero().anger, 0);
  EXPECT_EQ(widget<RadialProgress>("Button_Skill4", "cdProgress").percentage(), 0);
}

TEST_F(HudControls, ARideEndsInTimeOrWithTheVehicleAndLeavesTheRiderAtRest) {
  arrive(40, wearing(kTank));
  enterQuietField();
  const CardData vehicle = *hero().data->cardData;
  // The key and the finger go down on foot and come up in the vehicle. Were those releases lost,
  // the hero would still walk or fire when the ride ends, which the check after it rules out.
  play({"key d down", "down 1 600 400", "tap zaiju_btn", "key d up", "up 1"});
  EXPECT_FALSE(sees("Button_Skill1") || sees("Button_Skill4"));
  // Brackets the end of the ride: still aboard after this wait, on foot 0.3 s later.
  pilot().wait(vehicle.time + 0.7);
  EXPECT_TRUE(hero().isCard);
  play("wait 0.3");
  EXPECT_FALSE(hero().isCard || hero().moving || hero().attacking);
  EXPECT_TRUE(sees("Button_Skill1"));

  // Stops short of the cooldown's end, so the first press is refused; two seconds later the same
  // key works.
  pilot().wait(vehicle.cd - 1);
  pressKey("e");
  EXPECT_FALSE(hero().isCard);
  play("wait 2");
  pressKey("e");
  ASSERT_TRUE(hero().isCard);
  // What dies is the vehicle: the rider must be alive and on foot shortly afterwards.
  kill(hero());
  play("wait 0.4");
  EXPECT_TRUE(hero().alive && !hero().isCard);
}

// The switch shows the gun that a press would give: with only one, the gun in hand.
TEST_F(HudControls, TheGunSwitchShowsWhatItWouldChangeTo) {
  constexpr ItemId kSecondGun{21400001};
  arrive(10, [](server::Call& call) {
    server::Player player = call.player();
    player.hero(kLeadHero).WeaponSlots = {1, 2};
    player.wear(kLeadHero, player.findInBag(kSecondGun)->Id, 2);
  });
  enterQuietField();
  const auto& icon = widget<ImageView>("Image_GunIcon");
  // The gun in the first slot, kept by its item, because the icon must show it both after the
  // switch and when it is the only one left.
  const ItemId first = hero().equipManager.weapons()[0].item;
  EXPECT_TRUE(icon.isVisible());
  EXPECT_EQ(icon.imageName(), DataJsonHelper::getGoodsIconPathByItemId(kSecondGun));
  pressKey("q");
  EXPECT_EQ(icon.imageName(), DataJsonHelper::getGoodsIconPathByItemId(first));

  // The second gun is sold.
  editAccount([&](server::Call& call) {
    server::Player player = call.player();
    for (const auto& [id, goods] : player.character().Pack)
      if (goods.ItemId == kSecondGun && goods.isWorn()) return void(player.take(id, 1));
  });
  loginAgain();
  enterQuietField();
  ASSERT_EQ(hero().equipManager.weapons().size(), 1u);
  EXPECT_TRUE(widget<ImageView>("Image_GunIcon").isVisible());
  EXPECT_EQ(widget<ImageView>("Image_GunIcon").imageName(), DataJsonHelper::getGoodsIconPathByItemId(first));
}

TEST_F(HudControls, TheFallenPressNothing) {
  arrive();
  enterQuietField();
  kill(hero());
  // Pause, potion and skill in turn; the three checks below show that none of them happened.
  for (const char* key : {"escape", "f", "1"}) pressKey(key);
  EXPECT_FALSE(sees("StopLayer"));
  EXPECT_EQ(tools().usePropNum(item::kLifePotion), 0);
  EXPECT_EQ(hero().getSkillCDTimeById(1), 0);
}

// Runs each case with a pair of styles: the first for walking, the second for shooting.
class HudSchemes : public HudJourney,
                   public testing::WithParamInterface<std::tuple<ControlStyle, ControlStyle>> {
 protected:
  void enter(const std::function<void(server::Call&)>& change) {
    arrive(40, change);
    // Unpacks the pair into chooseControls. This comes before the field is entered, so the HUD
    // there is built with the chosen styles.
    std::apply(chooseControls, GetParam());
    enterQuietField();
  }

  // Returns how far the hero moved while the key was held for 0.4 s. The key is released and given
  // a moment before the position is read, so one trip does not run into the next.
  Vec2 travelWith(std::string_view key) {
    const Vec2 from = hero().position();
    play({fmt::format("key {} down", key), "wait 0.4", fmt::format("key {} up", key), "wait 0.1"});
    return hero().position() - from;
  }
};

TEST_P(HudSchemes, KeysWalkJumpAndPauseWhileTheMouseFires) {
  enter([](server::Call& call) {
    server::Player player = call.player();
    player.hero(kLeadHero).WeaponSlots = {1, 2};
    player.wear(kLeadHero, player.findInBag(ItemId{21400001})->Id, 2);
  });
  EXPECT_EQ(sees("joystickBg"), std::get<0>(GetParam()) == Joystick);
  EXPECT_EQ(sees("shootJoystickBg"), std::get<1>(GetParam()) == Joystick);

  // The mouse button stays down until "up 0", so all the key presses in between must work without
  // breaking off the fire.
  play("down 0 700 450");
  EXPECT_GT(travelWith("d").x, 100);
  EXPECT_LT(travelWith("left").x, -100);
  EXPECT_NEAR(travelWith("w").x, 0, 1);
  pressKey("q");
  EXPECT_EQ(hero().equipManager.curWeaponId(), 2);
  // The second press finds the skill cooling down, and must not fall through to the battlefield.
  for (const char* key : {"2", "2", "space"}) pressKey(key);
  EXPECT_TRUE(hero().jumping && hero().attacking);

  // With both keys down the later one wins, and letting go of it falls back to the one still held.
  play({"up 0", "key a down", "key d down", "wait 0.1"});
  EXPECT_EQ(hero().movingDir, 1);
  play({"key d up", "wait 0.1"});
  EXPECT_TRUE(hero().moving && hero().movingDir == -1);

  pressKey("escape");
  // Both keys change during the pause: a is released and right pressed. Neither may move the hero
  // yet, but after the resume he must walk right, not left as before.
  play({"until StopLayer", "wait 0.3", "key a up", "key right down"});
  pressKey("f");
  EXPECT_FALSE(hero().moving);
  EXPECT_EQ(tools().usePropNum(item::kLifePotion), 0);
  play({"tap save_Button", "wait 0.5"});
  EXPECT_TRUE(hero().moving && hero().movingDir == 1) << "a held key outlasts the pause and the rebuild";
}

TEST_P(HudSchemes, AnAircraftBringsFourWayControlsAndTakesThemAway) {
  enter(wearing(kAircraft));
  pressKey("e");
  ASSERT_TRUE(hero().isPlane());
  // The four-way control depends on the walking style alone, so only the first of the pair is
  // asked.
  EXPECT_TRUE(sees(std::get<0>(GetParam()) == Joystick ? "JoystickWithFourDirector" : "up_Button"));
  EXPECT_FALSE(sees("Button_Skill4"));
  EXPECT_GT(travelWith("w").y, 50);
  EXPECT_GT(travelWith("d").x, 50);
  EXPECT_LT(travelWith("down").y, -50);

  // Waits for the flight to end by itself. The ordinary controls must then be back and the hero
  // able to walk again.
  await([] { return !hero().isCard; }, 120);
  EXPECT_FALSE(sees("JoystickWithFourDirector") || sees("up_Button"));
  EXPECT_TRUE(sees("Button_Skill4"));
  EXPECT_LT(travelWith("a").x, -100);
}

// Combine makes the tuples that the fixture expects, all four pairs of the two styles, so each
// HudSchemes case runs four times.
INSTANTIATE_TEST_SUITE_P(, HudSchemes,
                         testing::Combine(testing::Values(Joystick, Buttons),
                                          testing::Values(Joystick, Buttons)));

}  // namespace
}  // namespace dusk::test
