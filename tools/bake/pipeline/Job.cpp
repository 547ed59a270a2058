/*
 * Records what a job looks at and holds what it makes. read, xml, exists and list note each input
 * as a string with its hash, and currentHash can work that hash out again from the string in a
 * later bake. Outputs and references only gather here for the baker.
 */
#include "bake/pipeline/Job.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "bake/pipeline/Plan.h"
#include "bake/pipeline/XmlSource.h"

namespace dusk::bake {

// An input is "file:PATH" or "list:FOLDER*ENDING".
Hash Job::currentHash(const Plan& plan, const std::string& input) {
  const std::string subject = input.substr(input.find(':') + 1);
  if (input.starts_with("file:")) {
    const std::string* text = plan.sources().find(subject);
    // A missing file counts as 0 instead of failing, so a job that merely asked for it runs again
    // once it appears.
    return text ? hashOf(*text) : 0;
  }
  if (input.starts_with("list:")) {
    // "list:maps*.txt" gives the folder "maps" and the ending ".txt". Only the paths are hashed:
    // adding or removing a file changes the result, editing one does not.
    const size_t star = subject.find('*');
    const auto paths = plan.sources().list(subject.substr(0, star), subject.substr(star + 1));
    return hashOf(fmt::to_string(fmt::join(paths, "\n")));
  }
  return 0;
}

void Job::note(const std::string& input) {
  if (!m_inputs.contains(input)) m_inputs[input] = currentHash(m_plan, input);
}

const std::string& Job::read(const std::string& source) {
  note("file:" + source);
  return m_plan.sources().read(source);
}

std::shared_ptr<const XmlSource> Job::xml(const std::string& source) {
  return std::make_shared<XmlSource>(source, read(source));
}

bool Job::exists(const std::string& source) {
  // Noted like a read, so a change of content also makes the job stale.
  note("file:" + source);
  return m_plan.sources().find(source) != nullptr;
}

std::vector<std::string> Job::list(const std::string& folder, const std::string& ending) {
  note("list:" + folder + "*" + ending);
  return m_plan.sources().list(folder, ending);
}

void Job::requireFile(const std::string& name, const Where& where) {
  m_references.push_back({Reference::Kind::File, name, where});
}

void Job::requireImage(const std::string& name, const Where& where) {
  m_references.push_back({Reference::Kind::Image, name, where});
}

void Job::write(const std::string& path, std::string bytes) {
  // Normalising first exposes hidden ways out: "res/../../a" becomes "../a" and is refused. It
  // also gives "res/x/../a" and "res/a" one key, where a later write replaces the earlier.
  const auto normal = std::filesystem::path(path).lexically_normal();
  if (normal.empty() || normal.is_absolute() || *normal.begin() == "..") {
    throw std::runtime_error(fmt::format("\"{}\" lies outside the output folder", path));
  }
  m_outputs[normal.generic_string()] = std::move(bytes);
}

}  // namespace dusk::bake
