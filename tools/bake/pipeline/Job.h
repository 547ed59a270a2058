#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bake/pipeline/Hash.h"
#include "bake/pipeline/SourceError.h"

namespace dusk::bake {

class Plan;
class XmlSource;
struct ImageInfo;

// An asset that a source names. It is checked when all jobs have run, whoever makes it.
struct Reference {
  enum class Kind { File, Image };
  Kind kind = Kind::File;
  std::string name;
  Where where;
};

// What a running job reads and writes through. Everything that it looks at is remembered, and the job runs
// again only when one of those things has changed. Its outputs reach the disk only if it ends without
// throwing.
class Job {
 public:
  explicit Job(const Plan& plan) : m_plan(plan) {}

  // Paths are relative to the content folder. A missing file is a SourceError.
  const std::string& read(const std::string& source);
  std::shared_ptr<const XmlSource> xml(const std::string& source);
  bool exists(const std::string& source);
  // The sources at any depth under `folder` whose names end in `ending`, sorted.
  std::vector<std::string> list(const std::string& folder, const std::string& ending);

  // Fails the bake at `where` unless some job writes "res/" + `name`.
  void requireFile(const std::string& name, const Where& where);
  // Fails the bake at `where` unless some job draws that frame, or that loose image under res/.
  void requireImage(const std::string& name, const Where& where);

  // `path` is relative to the output folder: "res/sound/click.mp3", "src/json/Copy.json".
  void write(const std::string& path, std::string bytes);

  const std::map<std::string, Hash>& inputs() const { return m_inputs; }
  const std::map<std::string, std::string>& outputs() const { return m_outputs; }
  const std::vector<Reference>& references() const { return m_references; }

  // What an entry of inputs() would be if the job ran now.
  static Hash currentHash(const Plan& plan, const std::string& input);

 private:
  void note(const std::string& input);

  const Plan& m_plan;
  std::map<std::string, Hash> m_inputs;
  std::map<std::string, std::string> m_outputs;
  std::vector<Reference> m_references;
};

}  // namespace dusk::bake
