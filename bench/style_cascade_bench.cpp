// Style computation per element for large drawings: without a style sheet,
// and with an editor-style sheet of class rules and a few descendant rules,
// beside the XML parser reading the same text (the floor).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "host/svg/css/style_resolver.hpp"
#include "host/svg/paint_style.hpp"

namespace {

using host::svg_detail::ComputedStyle;
using host::svg_detail::PaintContext;
using host::svg_detail::StyleNote;
using host::svg_detail::StyleResolver;

// n stroked paths in groups of 100, with classes st0..st199 when sheet is set.
std::string drawing(int n, bool sheet) {
  std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\">";
  if (sheet) {
    text += "<style>";
    for (int i = 0; i < 200; ++i) {
      text += ".st" + std::to_string(i) + "{fill:none;stroke:#" + std::to_string(100000 + i) +
              ";stroke-width:" + std::to_string(i % 7 + 1) + "px}";
    }
    text += "g.layer path{stroke-linecap:round} svg > g > path{stroke-miterlimit:10}</style>";
  }
  for (int i = 0; i < n; ++i) {
    if (i % 100 == 0) text += i == 0 ? "<g class=\"layer\">" : "</g><g class=\"layer\">";
    text += "<path class=\"st" + std::to_string(i % 200) +
            "\" stroke=\"black\" style=\"stroke-dasharray:none\" d=\"M0 0L10 10\"/>";
  }
  text += "</g></svg>";
  return text;
}

void XmlParserReads(benchmark::State& state) {
  const std::string text = drawing(static_cast<int>(state.range(0)), state.range(1) != 0);
  for (auto _ : state) {
    pugi::xml_document doc;
    benchmark::DoNotOptimize(doc.load_buffer(text.data(), text.size()));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Parses, then computes the style and paint of every element, walking the
// tree without recursion as the reader does.
void StylesComputed(benchmark::State& state) {
  const std::string text = drawing(static_cast<int>(state.range(0)), state.range(1) != 0);
  const PaintContext context;
  for (auto _ : state) {
    pugi::xml_document doc;
    doc.load_buffer(text.data(), text.size());
    const StyleResolver resolver(doc.document_element());
    std::vector<StyleNote> notes;
    std::vector<ComputedStyle> stack{ComputedStyle::initial()};
    std::vector<pugi::xml_node> nodes{doc.document_element()};
    std::vector<std::size_t> depth{1};
    double widths = 0;
    while (!nodes.empty()) {
      const pugi::xml_node node = nodes.back();
      const std::size_t level = depth.back();
      nodes.pop_back();
      depth.pop_back();
      stack.resize(level);
      stack.push_back(resolver.computeStyle(node, stack.back(), &notes));
      if (std::string_view(node.name()) == "path") {
        widths += host::svg_detail::paintStyleOf(stack.back(), context, &notes).strokeWidth;
      }
      for (pugi::xml_node child = node.last_child(); child; child = child.previous_sibling()) {
        if (child.type() != pugi::node_element) continue;
        nodes.push_back(child);
        depth.push_back(level + 1);
      }
    }
    benchmark::DoNotOptimize(widths);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(XmlParserReads)->ArgsProduct({{10000, 100000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(StylesComputed)->ArgsProduct({{10000, 100000}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
