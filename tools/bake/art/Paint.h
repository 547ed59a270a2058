#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dusk::bake {

// A flat colour or a gradient, as a drawing writes it: "ink", "amber-20/50", "radial white sun@40 sun/0".
class Paint {
 public:
  // Gives the text that a name of the palette stands for, or null.
  using Palette = std::function<const std::string*(const std::string&)>;

  // Throws std::invalid_argument for an unknown colour.
  Paint(const std::string& text, const Palette& palette);

  bool isFlat() const { return m_stops.size() == 1; }
  // The mean of the stops, as an SVG colour.
  std::string color() const;
  std::string gradientElement(const std::string& id) const;

 private:
  enum class Shape { Down, Across, Slant, Radial };

  struct Stop {
    std::array<double, 3> rgb{};
    double alpha = 1;
    std::optional<double> offset;

    std::string rgbText() const;
    void modify(char sign, double share);
  };

  void read(const std::string& text, const Palette& palette, int depth);
  void readColor(const std::string& word, const Palette& palette, int depth);
  static Stop fromHex(const std::string& hex);

  Shape m_shape = Shape::Down;
  std::vector<Stop> m_stops;
};

}  // namespace dusk::bake
