/*
 * Parses the command line and runs up to three steps in a fixed order: a contact sheet, the bake,
 * and a picture of a baked layout. The bake needs an output folder, and the picture is read from
 * that folder, so it comes last. Errors collected by the bake make the exit code 1, and so does an
 * exception from a step.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bake/Kinds.h"
#include "bake/layout/Preview.h"

namespace {

using namespace dusk::bake;

int bakeAndReport(const BakeOptions& options) {
  const BakeReport report = bakeContent(allKinds(), options);
  for (const auto& error : report.errors) fmt::print(stderr, "{}\n", error);
  if (!report.baked.empty()) fmt::print("Baked {} jobs\n", report.baked.size());
  return report.errors.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  BakeOptions options{"content"};
  std::vector<std::string> contact;
  std::vector<std::string> layout;
  LayoutPreview preview;

  CLI::App app{"Turns the sources in content/ into the files that the game loads."};
  app.add_option("--source", options.source, "The folder of the sources")->capture_default_str();
  app.add_option("--out", options.out, "The folder to bake into");
  app.add_option("--jobs", options.threads, "How many jobs run at once (default: one for each core)");
  app.add_flag("--force", options.force, "Bake everything, changed or not");
  app.add_option("--contact", contact, "Draw a contact sheet; any unambiguous part of its name will do")
      ->expected(2)
      ->option_text("NAME FILE.png");
  app.add_option("--layout", layout, "After baking, draw a layout as the game would")
      ->expected(2)
      ->option_text("NAME FILE.png")
      ->needs("--out");
  app.add_option("--size", preview.window, "The layout's window")->delimiter('x')->option_text("WxH");
  app.add_option("--show", preview.shown, "Hidden widgets of the layout to show; \"all\" for all");
  app.add_option("--hide", preview.hidden, "Widgets of the layout to hide");
  app.add_option("--frame", preview.frame, "The frame of the layout's timelines to show");
  // The macro returns from main by itself on a parse error or after --help, so nothing below runs
  // then.
  CLI11_PARSE(app, argc, argv);

  try {
    if (contact.empty() && options.out.empty()) throw std::runtime_error("give --out or --contact");
    // expected(2) makes the list hold two values or none, so both indexes exist here.
    if (!contact.empty()) writeContactSheet(allKinds(), options.source, contact[0], contact[1]);
    const int status = options.out.empty() ? 0 : bakeAndReport(options);
    // Errors from single jobs do not stop the picture, and the bake's status is still what main
    // returns.
    if (!layout.empty()) drawLayout(options.out, layout[0], preview, layout[1]);
    return status;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
