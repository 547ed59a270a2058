#pragma once

#include <array>
#include <pugixml.hpp>
#include <span>
#include <string>
#include <string_view>

namespace dusk {

// A baked XML file. Whatever is wrong with it is thrown as an AssetError.
class XmlAsset {
 public:
  XmlAsset(std::string_view name, std::string_view text, const char* rootElement);

  pugi::xml_node root() const { return m_document.document_element(); }

  // An attribute of up to N numbers, such as rect="0 0 32 32". Those that are not given are 0.
  template <std::size_t N>
  std::array<float, N> numbers(pugi::xml_node element, const char* attribute) const {
    std::array<float, N> values{};
    readNumbers(element.attribute(attribute), values);
    return values;
  }
  float number(pugi::xml_node element, const char* attribute) const {
    return numbers<1>(element, attribute)[0];
  }

  [[noreturn]] void fail(std::string_view reason) const;

 private:
  void readNumbers(pugi::xml_attribute attribute, std::span<float> values) const;

  std::string m_name;
  pugi::xml_document m_document;
};

}  // namespace dusk
