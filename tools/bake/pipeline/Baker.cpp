/*
 * Bakes content step by step and remembers the result in a manifest. update compares a hash of all
 * sources and versions with the last clean one; if they differ, it plans the tasks, runs the stale
 * ones on several threads and gathers their records. The new records then decide which old outputs
 * go and which references hold, and are saved last. Faults of single jobs collect in the report
 * while the others carry on, and a zero stamp makes a failed job run again. writeContactSheet
 * shares the planning but draws one picture.
 */
#include "bake/pipeline/Baker.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "bake/image/Png.h"
#include "bake/pipeline/Files.h"
#include "bake/pipeline/Manifest.h"

namespace dusk::bake {
namespace {

namespace fs = std::filesystem;

// What a worker hands back for one task. Not baked and no error means that the task was fresh.
struct Outcome {
  JobRecord record;
  bool baked = false;
  std::string error;
};

// The kind is part of the key, so two kinds may use the same name.
std::string keyOf(const Plan::Task& task) { return task.kind + " " + task.name; }

Plan makePlan(const std::vector<Kind>& kinds, const Sources& sources) {
  Plan plan(sources);
  for (const Kind& kind : kinds) {
    // Must come before kind.plan, because a task takes the kind that is current when it is added.
    plan.beginKind(kind.name);
    kind.plan(plan);
  }
  return plan;
}

// Looks only for the files, not at their content. A job without outputs passes.
bool outputsExist(const JobRecord& record, const fs::path& out) {
  return std::ranges::all_of(record.outputs, [&](const auto& path) { return fs::exists(out / path); });
}

// Uses the function that made the recorded hashes. A file that was missing then and is missing now
// gives 0 both times and counts as unchanged.
bool inputsUnchanged(const JobRecord& record, const Plan& plan) {
  return std::ranges::all_of(
      record.inputs, [&](const auto& input) { return Job::currentHash(plan, input.first) == input.second; });
}

Outcome runIfStale(const Plan::Task& task, const std::string& version, const JobRecord& before,
                   const Plan& plan, const BakeOptions& options) {
  // Starts from the earlier record, so that a fresh or failed task still lists its old inputs and
  // outputs.
  Outcome outcome{before};
  try {
    // Covers the version and whatever the recipe tells of values captured in planning. It is
    // inside the try because a recipe may throw too.
    const Hash stamp = hashOf(task.recipe ? task.recipe() : "", hashOf(version));
    // The cheapest test comes first; sources are hashed and the disk is asked only if the stamp
    // agrees.
    const bool fresh =
        stamp == before.stamp && inputsUnchanged(before, plan) && outputsExist(before, options.out);
    if (fresh && !options.force) return outcome;

    // Outputs stay in memory until the work returns, so work that throws leaves the earlier files
    // alone.
    Job job(plan);
    task.work(job);
    JobRecord record{stamp, job.inputs(), {}, job.references()};
    for (const auto& [path, bytes] : job.outputs()) {
      writeFile(options.out / path, bytes);
      record.outputs.push_back(path);
    }
    return {std::move(record), true};
  } catch (const SourceError& error) {
    // A SourceError already carries its place; other exceptions get the task's name in front.
    outcome.error = error.what();
  } catch (const std::exception& error) {
    outcome.error = task.name + ": " + error.what();
  }
  // Stamp 0 makes the task stale next time. Its outputs stay in the record, since update would
  // otherwise delete them as belonging to nobody.
  outcome.record.stamp = 0;
  outcome.record.references.clear();
  return outcome;
}

// Workers draw indices from one counter, so each step runs once and a slow one holds up only its
// own thread. The jthreads join when `workers` is destroyed, before `next` goes, so all steps are
// done on return. `step` must not throw: an exception that leaves a thread ends the program.
void inParallel(size_t count, unsigned threads, const std::function<void(size_t)>& step) {
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> workers(threads > 0 ? threads
                                                : std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::jthread([&] {
      for (size_t index = next++; index < count; index = next++) step(index);
    });
  }
}

Manifest runJobs(const std::vector<Kind>& kinds, const Plan& plan, const Manifest& before,
                 const BakeOptions& options, BakeReport& report) {
  const auto& tasks = plan.tasks();
  // Sized before the threads start. Each worker writes only its own slot, which needs no lock.
  std::vector<Outcome> outcomes(tasks.size());
  inParallel(tasks.size(), options.threads, [&](size_t index) {
    const Plan::Task& task = tasks[index];
    const auto last = before.jobs.find(keyOf(task));
    outcomes[index] = runIfStale(task, std::ranges::find(kinds, task.kind, &Kind::name)->version,
                                 last == before.jobs.end() ? JobRecord{} : last->second, plan, options);
  });

  // Back on one thread, results are taken in planning order, so the report does not depend on
  // which job ended first.
  Manifest after;
  for (size_t index = 0; index < tasks.size(); ++index) {
    Outcome& outcome = outcomes[index];
    const std::string key = keyOf(tasks[index]);
    if (outcome.baked) report.baked.push_back(key);
    if (!outcome.error.empty()) report.errors.push_back(outcome.error);
    // emplace keeps the first record of a key and refuses the second.
    if (!after.jobs.emplace(key, std::move(outcome.record)).second)
      report.errors.push_back(key + ": planned twice");
  }
  return after;
}

// Every output with the job that makes it. Jobs that fight over a file both have to run again.
std::map<std::string, std::string> claimOutputs(Manifest& manifest, BakeReport& report) {
  std::map<std::string, std::string> makers;
  for (auto& [name, job] : manifest.jobs) {
    for (const auto& path : job.outputs) {
      const auto [first, isNew] = makers.emplace(path, name);
      if (isNew) continue;
      report.errors.push_back(fmt::format("{}: made by both {} and {}", path, first->second, name));
      // The file holds what the last writer left, which may be either job, so neither record can
      // count as fresh.
      job.stamp = manifest.jobs[first->second].stamp = 0;
    }
  }
  return makers;
}

void checkReferences(const Manifest& manifest, const std::map<std::string, std::string>& makers,
                     const Plan& plan, BakeReport& report) {
  for (const auto& [name, job] : manifest.jobs) {
    for (const auto& [kind, asset, where] : job.references) {
      const bool isFile = kind == Reference::Kind::File;
      // Files are looked up among the outputs of all jobs, including those that did not run this
      // time. Images are looked up in the plan, where they were declared.
      if (isFile ? makers.contains("res/" + asset) : plan.findImage(asset) != nullptr) continue;
      report.errors.push_back(
          SourceError(where, fmt::format("no {} \"{}\"", isFile ? "file" : "image", asset)).what());
    }
  }
}

void update(const std::vector<Kind>& kinds, const BakeOptions& options, BakeReport& report) {
  const Sources sources(options.source);
  // Versions are mixed in too, so a changed version gets past the early return even when no source
  // changed.
  Hash state = sources.hash();
  for (const Kind& kind : kinds) state = hashOf(kind.name + kind.version, state);

  const Manifest before = Manifest::load(options.out);
  const auto intact = [&](const auto& job) { return outputsExist(job.second, options.out); };
  // The outputs must also still exist: deleting one is enough to start a bake.
  if (!options.force && state == before.cleanState && std::ranges::all_of(before.jobs, intact)) return;

  const Plan plan = makePlan(kinds, sources);
  Manifest after = runJobs(kinds, plan, before, options, report);
  // Taken before claimOutputs adds its own errors, so a clash over a file does not suppress the
  // reference check.
  const bool allJobsSucceeded = report.errors.empty();
  const auto makers = claimOutputs(after, report);
  // Only the old manifest knows of these files, so they must go before the new one replaces it.
  for (const auto& [name, job] : before.jobs) {
    for (const auto& path : job.outputs) {
      if (!makers.contains(path)) fs::remove(options.out / path);
    }
  }
  // References to what a failed job would have made only bury the real error.
  if (allJobsSucceeded) checkReferences(after, makers, plan, report);
  // After any error 0 is stored, so that the next run plans again instead of returning early.
  after.cleanState = report.errors.empty() ? state : 0;
  after.save(options.out);
}

}  // namespace

BakeReport bakeContent(const std::vector<Kind>& kinds, const BakeOptions& options) {
  BakeReport report;
  try {
    update(kinds, options, report);
  } catch (const std::exception& error) {
    // Faults outside a single job land here, such as one thrown while planning. The old manifest
    // then stays, unless saving was already done.
    report.errors.push_back(error.what());
  }
  // A fault in a shared source is met by every job that uses it.
  std::set<std::string> seen;
  // insert reports false for a text seen before, so the first of equal errors stays in its place.
  std::erase_if(report.errors, [&](const std::string& error) { return !seen.insert(error).second; });
  return report;
}

void writeContactSheet(const std::vector<Kind>& kinds, const fs::path& source, const std::string& name,
                       const fs::path& file) {
  const Sources sources(source);
  const Plan plan = makePlan(kinds, sources);
  // Its own name first, then its name without the extension (maps/scene1 is not maps/scene10), then any part.
  const std::function<bool(const std::string&)> ways[] = {
      [&](const std::string& candidate) { return candidate == name; },
      [&](const std::string& candidate) { return fs::path(candidate).replace_extension() == name; },
      [&](const std::string& candidate) { return candidate.find(name) != std::string::npos; }};
  std::vector<std::string> matches;
  // A stricter way that finds anything ends the search, so an exact name wins over longer names
  // that contain it.
  for (const auto& matchesName : ways) {
    for (const auto& [candidate, preview] : plan.contactSheets()) {
      if (matchesName(candidate)) matches.push_back(candidate);
    }
    if (!matches.empty()) break;
  }
  if (matches.empty()) throw std::runtime_error(fmt::format("no contact sheet matches \"{}\"", name));
  if (matches.size() > 1) {
    throw std::runtime_error(fmt::format("\"{}\" could be any of:\n  {}", name, fmt::join(matches, "\n  ")));
  }
  // This job only serves the drawing. Its inputs and outputs are not recorded or written.
  Job job(plan);
  writeFile(file, encodePng(plan.contactSheets().at(matches.front())(job)));
}

}  // namespace dusk::bake
