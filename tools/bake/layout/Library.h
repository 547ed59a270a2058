#pragma once

#include "bake/layout/Element.h"

#include <map>

namespace dusk::bake::layout {

// The named styles and pieces that a layout may use, and their expansion into plain elements.
class Library {
 public:
  // Takes in the <style> and <piece> children of `root` and removes them from it.
  void takeDefinitions(Element& root);

  // Returns `root` with repeats unrolled, pieces put in and styles turned into attributes.
  Element expand(const Element& root) const;

 private:
  using Variables = std::map<std::string, std::string>;
  struct Scope {
    Variables variables;
    const std::vector<Element>* slot = nullptr;  // what the user of the current piece put inside it
    int depth = 0;
  };

  std::vector<Element> expandAll(const std::vector<Element>& elements, const Scope& scope) const;
  void expandOnce(const Element& element, const Scope& scope, std::vector<Element>& out) const;
  std::vector<Element> instantiate(const Element& piece, const Element& use, int depth) const;
  std::vector<Element::Attribute> withStyles(const Element& element, int depth) const;

  std::map<std::string, Element> m_styles;
  std::map<std::string, Element> m_pieces;
};

}  // namespace dusk::bake::layout
