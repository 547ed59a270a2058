#include "pilot/PatientNetwork.h"

#include <gmock/gmock.h>

#include <deque>
#include <vector>

namespace dusk::test {
namespace {

using pilot::PatientNetwork;

// Answers each post at once with the next status of its list, and the last one ever after.
class ScriptedNetwork final : public HttpTransport {
 public:
  ScriptedNetwork(std::deque<int> statuses, std::vector<std::string>& posted)
      : m_statuses(std::move(statuses)), m_posted(posted) {}

  void post(std::string url, Seconds /*timeout*/, Completion done) override {
    m_posted.push_back(std::move(url));
    const int status = m_statuses.front();
    if (m_statuses.size() > 1) m_statuses.pop_front();
    done({.status = status, .error = status ? "" : "no answer"});
  }

 private:
  std::deque<int> m_statuses;
  std::vector<std::string>& m_posted;
};

TEST(PatientNetworkTest, WaitsOutOnlyARefusalThatCameBeforeTheServerActed) {
  struct Case {
    std::deque<int> statuses;
    Seconds patience;
    int answered;
    bool repeated;
  };
  const Case kCases[] = {
      {{429, 429, HttpResponse::kOk}, PatientNetwork::kPatience, HttpResponse::kOk, true},
      {{HttpResponse::kOk}, PatientNetwork::kPatience, HttpResponse::kOk, false},
      // The server may have acted on these, so they are the game's to handle.
      {{503, HttpResponse::kOk}, PatientNetwork::kPatience, 503, false},
      {{0, HttpResponse::kOk}, PatientNetwork::kPatience, 0, false},
      {{500, HttpResponse::kOk}, PatientNetwork::kPatience, 500, false},
      // One that keeps refusing is passed on once the patience is spent.
      {{429}, 0.05, 429, true},
  };
  for (const Case& one : kCases) {
    std::vector<std::string> posted;
    PatientNetwork network(std::make_unique<ScriptedNetwork>(one.statuses, posted), one.patience);
    std::vector<int> answers;
    network.post("http://server/api/request", 10,
                 [&](const HttpResponse& answer) { answers.push_back(answer.status); });
    EXPECT_THAT(answers, testing::ElementsAre(one.answered)) << one.statuses.front();
    EXPECT_EQ(posted.size() > 1, one.repeated) << one.statuses.front();
    for (const std::string& url : posted) EXPECT_EQ(url, "http://server/api/request");
  }
}

}  // namespace
}  // namespace dusk::test
