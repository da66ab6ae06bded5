#include "host/svg/element_style.hpp"

#include "host/svg/syntax.hpp"

namespace host::svg_detail {

namespace {

// The value of a property from the style attribute, else the attribute.
std::string property(pugi::xml_node element, std::string_view name) {
  std::string value;
  if (const pugi::xml_attribute attribute = element.attribute(std::string(name).c_str()))
    value = trim(attribute.value());
  if (const pugi::xml_attribute style = element.attribute("style")) {
    for (const auto& [key, text] : parseStyleAttribute(style.value()))
      if (key == name) value = text;
  }
  return value;
}

Attributes attributesOf(pugi::xml_node node) {
  Attributes out;
  for (const pugi::xml_attribute a : node.attributes())
    if (isPaintProperty(a.name()) || std::string_view(a.name()) == "style")
      out.emplace_back(a.name(), a.value());
  return out;
}

}  // namespace

ElementStyles::ElementStyles(pugi::xml_node root) {
  sheets_ =
      bool(root.find_node([](pugi::xml_node n) { return std::string_view(n.name()) == "style"; }));
}

ElementStyle ElementStyles::compute(pugi::xml_node element, const ElementStyle& parent,
                                    std::vector<std::string>& notes) const {
  ElementStyle style = parent;
  mergePaint(style.paint, attributesOf(element));
  const std::string color = property(element, "color");
  if (!color.empty() && color != "inherit" && color != "currentColor") style.color = color;
  const std::string visibility = property(element, "visibility");
  if (visibility == "hidden" || visibility == "collapse") style.invisible = true;
  if (visibility == "visible") style.invisible = false;
  if (sheets_ && element.attribute("class")) {
    notes.push_back("its class is styled by a <style> sheet, which is not applied");
  }
  return style;
}

bool ElementStyles::displayNone(pugi::xml_node element) const {
  return property(element, "display") == "none";
}

PaintStyle ElementStyles::paintOf(const ElementStyle& style,
                                  std::vector<std::string>& notes) const {
  PaintProperties paint = style.paint;
  for (const char* name : {"fill", "stroke"}) {
    const auto it = paint.find(name);
    if (it == paint.end()) continue;
    std::string& value = it->second;
    if (value.starts_with("url(")) {
      notes.push_back(std::string(name) + " \"" + value +
                      "\" is a paint server; the host sees it as black");
      value = "#000000";
    } else if (value == "currentColor") {
      value = style.color.empty() ? "#000000" : style.color;
    }
  }
  return resolvePaint(paint);
}

}  // namespace host::svg_detail
