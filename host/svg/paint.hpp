// Fill and stroke: the presentation properties that map onto PaintStyle.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/document/document.hpp"

namespace host::svg_detail {

using Attributes = std::vector<std::pair<std::string, std::string>>;

// Property name to its text as the file gave it, inherited values included.
using PaintProperties = std::map<std::string, std::string, std::less<>>;

// fill, stroke, stroke-width, ... in the order they are written.
const std::vector<std::string_view>& paintPropertyNames();
bool isPaintProperty(std::string_view name);

// The declarations of a style attribute, in order. Throws SyntaxError.
Attributes parseStyleAttribute(std::string_view style);
std::string formatStyleAttribute(const Attributes& declarations);

// Lays an element's paint over what it inherits: its attributes, then its style
// attribute, which wins. "inherit" keeps the inherited value.
void mergePaint(PaintProperties& into, const Attributes& attributes);

// What the element paints with, SVG's initial values where nothing is said
// (fill black, stroke none). Throws SyntaxError for what the host cannot hold.
PaintStyle resolvePaint(const PaintProperties& properties);
// The property's value in style, in the form a file gets it.
std::string formatPaintProperty(const PaintStyle& style, std::string_view name);
// The value text as it would be written, or empty when it does not read.
std::string canonicalPaintProperty(std::string_view name, std::string_view value);

}  // namespace host::svg_detail
