/*
 * Tests the baker's bookkeeping with a toy kind whose jobs do what their note files tell them,
 * such as writing, copying or failing. A test writes notes, runs the baker, edits something and
 * runs it again, then compares the jobs that ran, the errors and the files left. What one run
 * remembers decides what the next one does, so the order of the runs matters. The contact sheet
 * test plans its own jobs instead.
 */
#include "BakeTest.h"
#include "bake/image/Bitmap.h"
#include "bake/pipeline/XmlSource.h"

namespace dusk::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;

// A toy kind. Each notes/*.xml is a job whose elements are orders to it.
void follow(Job& job, const std::string& path) {
  // The orders run in document order, so a note can write files before it fails.
  const auto note = job.xml(path);
  for (const auto order : note->root().children()) {
    const std::string tag = order.name(), name = note->required(order, "name");
    if (tag == "write") job.write("res/" + name, order.text().get());
    if (tag == "copy") job.write("res/" + name, job.read(name));
    // Reads the names in a folder but none of the files, which makes the list itself the job's
    // input.
    if (tag == "count") job.write("res/" + name, std::to_string(job.list(name, "").size()));
    // Asks that some job makes the file, without reading it; the position is kept for the error.
    if (tag == "need") job.requireFile(name, note->where(order));
    if (tag == "fail") note->fail(order, name);
  }
}

void planNotes(Plan& plan) {
  // The path is copied into the job, which outlives this loop.
  for (const auto& path : plan.sources().list("notes", ".xml"))
    plan.add(path, [path](Job& job) { follow(job, path); });
}

class BakerTest : public test::BakeTest {
 protected:
  BakerTest() { m_kinds = {{"notes", planNotes, "1"}}; }
  void note(const std::string& name, const std::string& orders) {
    put("notes/" + name + ".xml", "<note>\n" + orders + "</note>");
  }
};

TEST_F(BakerTest, RunsOnlyTheJobsWhoseInputsChanged) {
  note("a", "<copy name='text'/>");
  note("b", "<count name='things'/>");
  put("text", "one");
  EXPECT_EQ(run().baked.size(), 2u);
  // Nothing changed since the last run, so no job runs.
  EXPECT_THAT(run().baked, IsEmpty());

  put("text", "two");
  // A job is named by its kind and then its own name, here the path of its note.
  EXPECT_THAT(run().baked, ElementsAre("notes notes/a.xml"));
  EXPECT_EQ(output("res/text"), "two");

  put("things/first", "");
  EXPECT_THAT(run().baked, ElementsAre("notes notes/b.xml"));
  // The folder still lists the same name, so the new content concerns no job.
  put("things/first", "only the list was read");
  EXPECT_THAT(run().baked, IsEmpty());
}

TEST_F(BakerTest, RunsAgainAfterALostOutputANewVersionOrADamagedManifest) {
  note("a", "<write name='a'/>");
  note("b", "<write name='b'/>");
  run();
  std::filesystem::remove(out() / "res/b");
  // The output of "a" is still there, so that job is left alone.
  EXPECT_THAT(run().baked, ElementsAre("notes notes/b.xml"));
  // A new version of the kind counts as a change for all its jobs.
  m_kinds[0].version = "2";
  EXPECT_EQ(run().baked.size(), 2u);
  // A record that breaks off midway is not relied on: both jobs run again, without an error.
  writeFile(out() / ".manifest", "job\tcut short");
  EXPECT_EQ(run().baked.size(), 2u);
}

TEST_F(BakerTest, RemovesWhatNoJobMakesButKeepsWhatMovedToAnother) {
  note("a", "<write name='moved'/><write name='dropped'/>");
  note("b", "<write name='orphan'/>");
  run();
  note("a", "<write name='kept'/>");
  // "moved" passes from "a" to "c". Cleaning up after "a" must not delete the file that "c" now
  // makes.
  note("c", "<write name='moved'/>");
  std::filesystem::remove(source() / "notes/b.xml");
  EXPECT_THAT(run().errors, IsEmpty());
  EXPECT_THAT(outputs(), ElementsAre(Key("res/kept"), Key("res/moved")));
}

TEST_F(BakerTest, AFailingJobWritesNothingSparesTheOthersAndKeepsFailing) {
  note("a", "<write name='a'>old</write>");
  run();
  note("a", "<write name='a'>new</write><write name='extra'/>\n<fail name='no good'/>");
  note("b", "<write name='b'/>");
  // The second attempt shows that a failed job is not taken for finished, though its sources have
  // not changed since.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THAT(run().errors, ElementsAre("notes/a.xml:3: no good"));
    EXPECT_THAT(outputs(), ElementsAre(Key("res/a"), Key("res/b")));
    EXPECT_EQ(output("res/a"), "old");
  }
}

TEST_F(BakerTest, ChecksTheReferencesOfJobsThatDidNotRun) {
  note("a", "<need name='b'/>");
  note("b", "<write name='b'/>");
  EXPECT_THAT(run().errors, IsEmpty());
  // Emptying "b" removes the file that "a" needs. Only "b" runs again, yet the error names the
  // line in "a".
  note("b", "");
  const BakeReport report = run();
  EXPECT_THAT(report.baked, ElementsAre("notes notes/b.xml"));
  EXPECT_THAT(report.errors, ElementsAre("notes/a.xml:2: no file \"b\""));
}

TEST_F(BakerTest, RefusesAnOutputMadeTwiceOrOutsideItsFolder) {
  note("a", "<write name='same'>a</write>");
  run();
  note("b", "<write name='same'>b</write>");
  EXPECT_THAT(run().errors, ElementsAre(HasSubstr("res/same: made by both")));
  note("b", "");
  EXPECT_THAT(run().errors, IsEmpty());
  // The output of "a" survives both the clash and its end.
  EXPECT_EQ(output("res/same"), "a");

  // Put behind "res/", this climbs one folder above the output folder.
  note("b", "<write name='../../escape'/>");
  EXPECT_THAT(run().errors, ElementsAre(HasSubstr("outside the output folder")));
}

// Each contact sheet is as wide as its place in the list, so that the picture tells which was drawn.
TEST_F(BakerTest, DrawsTheContactSheetThatANameMeans) {
  // "scene1" is also the beginning of "scene10", so a match by prefix would be ambiguous.
  const std::vector<std::string> sheets{"maps/scene1.map", "maps/scene10.map", "maps/scene2.map",
                                        "figure:butcher"};
  m_kinds = {{"sheets", [&](Plan& plan) {
                // The place is captured by value because the drawing happens later; the width is
                // the place plus one, since a bitmap of width 0 could not be told apart.
                for (int place = 0; place < std::ssize(sheets); ++place)
                  plan.addContactSheet(sheets[place], [place](Job&) { return Bitmap(place + 1, 1); });
              }}};
  // A name may leave out the extension, the folder or the "figure:" in front. A mere beginning
  // such as "maps/scene" is refused, and so is a name that fits nothing.
  const struct {
    const char* name;
    int drawn;  // its place, or -1 for a refusal
  } kCases[] = {{"maps/scene1.map", 0}, {"maps/scene1", 0}, {"scene10", 1},
                {"butcher", 3},         {"maps/scene", -1}, {"scene3", -1}};
  note("a", "");  // a content folder to plan from
  const std::filesystem::path file = out() / "sheet.png";
  for (const auto& [name, drawn] : kCases) {
    SCOPED_TRACE(name);
    // Without this, a sheet left by the case before could pass for the new one.
    std::filesystem::remove(file);
    if (drawn < 0) {
      EXPECT_THROW(writeContactSheet(m_kinds, source(), name, file), std::runtime_error);
      continue;
    }
    writeContactSheet(m_kinds, source(), name, file);
    const std::string png = readFile(file);
    ASSERT_GE(png.size(), 24u);
    const auto byte = [&](int at) { return static_cast<int>(static_cast<unsigned char>(png[at])); };
    // A PNG has 8 bytes of signature, then 4 of length and 4 of chunk type; the width follows in
    // bytes 16 to 19, highest byte first. "scene10", at place 1, must give 2.
    EXPECT_EQ(byte(16) << 24 | byte(17) << 16 | byte(18) << 8 | byte(19), drawn + 1) << "the header's width";
  }
}

}  // namespace
}  // namespace dusk::bake
