/*
 * Keeps the baker's records as lines of fields split by tabs. save writes each job before its
 * inputs, outputs and references, and parse relies on that order, because it adds such lines to
 * the job it met last. The field positions in both must agree, and nothing is escaped, so names
 * must hold no tab or line break.
 */
#include "bake/pipeline/Manifest.h"

#include <fmt/format.h>

#include <fstream>

#include "bake/pipeline/Files.h"

namespace dusk::bake {
namespace {

constexpr const char* kFileName = ".manifest";

std::vector<std::string> splitAtTabs(const std::string& line) {
  std::vector<std::string> fields;
  // The `<=` keeps an empty last field: "a" and a tab give "a" and "". An empty line gives one
  // empty field, so field[0] exists for every line.
  for (size_t start = 0; start <= line.size();) {
    const size_t end = std::min(line.find('\t', start), line.size());
    fields.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  return fields;
}

// Each line is a tag and its fields; "in", "out" and "ref" lines belong to the "job" line above them.
Manifest parse(std::istream& in) {
  Manifest manifest;
  // Takes lines that come before the first job, so `job` has something to point to; it is then
  // dropped.
  JobRecord beforeAnyJob;
  JobRecord* job = &beforeAnyJob;
  for (std::string line; std::getline(in, line);) {
    const auto field = splitAtTabs(line);
    if (field[0] == "clean") {
      manifest.cleanState = std::stoull(field.at(1));
    } else if (field[0] == "job") {
      job = &manifest.jobs[field.at(1)];
      job->stamp = std::stoull(field.at(2));
    } else if (field[0] == "in") {
      job->inputs[field.at(1)] = std::stoull(field.at(2));
    } else if (field[0] == "out") {
      job->outputs.push_back(field.at(1));
    } else {
      // Any other tag is read as a reference. If fields are lacking, at() throws and load gives up
      // the whole file.
      const auto kind = field.at(1) == "file" ? Reference::Kind::File : Reference::Kind::Image;
      job->references.push_back({kind, field.at(2), {field.at(3), std::stoi(field.at(4))}});
    }
  }
  return manifest;
}

}  // namespace

Manifest Manifest::load(const std::filesystem::path& outDir) {
  // A file that does not open yields no lines, and so an empty manifest without an exception.
  std::ifstream in(outDir / kFileName);
  try {
    return parse(in);
  } catch (const std::logic_error&) {
    // at(), stoull and stoi throw kinds of logic_error. Nothing half read is returned.
    return {};
  }
}

void Manifest::save(const std::filesystem::path& outDir) const {
  std::string text = fmt::format("clean\t{}\n", cleanState);
  for (const auto& [name, job] : jobs) {
    text += fmt::format("job\t{}\t{}\n", name, job.stamp);
    for (const auto& [input, hash] : job.inputs) text += fmt::format("in\t{}\t{}\n", input, hash);
    for (const auto& output : job.outputs) text += fmt::format("out\t{}\n", output);
    for (const auto& [kind, asset, where] : job.references) {
      text += fmt::format("ref\t{}\t{}\t{}\t{}\n", kind == Reference::Kind::File ? "file" : "image", asset,
                          where.file, where.line);
    }
  }
  writeFile(outDir / kFileName, text);
}

}  // namespace dusk::bake
