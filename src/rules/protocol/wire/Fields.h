#pragma once

// Lists the members of a record that travel, under their own names. The one list serves encoding and
// decoding:
//
//   struct Sell {
//     static constexpr int kCommand = 24;
//     std::vector<PackId> Ids;
//     WIRE_FIELDS(Ids)
//
//     struct Reply {
//       int Coin = 0;
//       WIRE_FIELDS(Coin)
//     };
//   };
//
// A member may be bool, int, int64_t, double, string, an enum, an id, another record, a wire::Value, or an
// optional, vector or number-keyed map of those. An empty optional is left out. A type with a form of its own
// has `wire::Value toWire() const` and `bool fromWire(const wire::Reader&)` in place of the list.
#define WIRE_FIELDS(...) WIRE_FIELDS_AFTER(, __VA_ARGS__)

// The same for a record that also carries the fields of its base, at the same level.
#define WIRE_EXTENDS(Base, ...) WIRE_FIELDS_AFTER(Base::wireFields(visit);, __VA_ARGS__)

#define WIRE_FIELDS_AFTER(first, ...)                     \
  template <class Visit>                                  \
  void wireFields(Visit&& visit) {                        \
    first visit(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }                                                       \
  template <class Visit>                                  \
  void wireFields(Visit&& visit) const {                  \
    first visit(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }
