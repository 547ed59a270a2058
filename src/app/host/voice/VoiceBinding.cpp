/*
 * Turns the chat's calls into requests to the voice service and the answers into NativeCallbacks.
 * A call encodes its body and queues it with ask; next posts the front request, hands the answer
 * to its handler and only then posts the following one. tick drives what depends on time: deferred
 * callbacks, the end of a playback, polling and the longest recording. A login sets m_session,
 * which the later requests carry and without which tick does not poll. Recording and playback run
 * on m_clock, the game's time, while a transfer's patience is real time.
 */
#include "app/host/voice/VoiceBinding.h"

#include <fstream>

#include "core/state/Data.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/AtomicFile.h"
#include "rules/protocol/VoiceWire.h"
#include "rules/protocol/wire/Codec.h"
#include "screens/chat/NativeCallbacks.h"

namespace dusk {
namespace {

namespace nc = NativeCallbacks;
using voice::MessageType;
using voice::Result;

constexpr double kPollEvery = 0.25;
constexpr double kLongestRecording = 60;
constexpr int kFailed = 1;
constexpr int kMilliseconds = 1000;
constexpr std::size_t kMadeMost = 32;
constexpr int kAlone = 1;  // the kind of an offline notice: messages to the player alone

// A failed transfer and a body that cannot be decoded both come out as nullopt, so the handlers
// have one failure to deal with and no exception leaves them.
template <class Answer>
std::optional<Answer> answerOf(int status, const std::string& body) {
  if (status != HttpResponse::kOk) return std::nullopt;
  try {
    return wire::decode<Answer>(wire::Value::parse(body));
  } catch (const std::exception& error) {
    log::warn("the voice service's answer cannot be read: {}", error.what());
    return std::nullopt;
  }
}

// 0 for success, as the callbacks have it.
int resultOf(const std::optional<voice::Answer>& answer) {
  return answer && answer->result == Result::Ok ? 0 : kFailed;
}

std::int64_t unixTime() { return Director::getInstance().clock().wholeSeconds(); }

}  // namespace

VoiceBinding::VoiceBinding(std::function<std::string()> gameServer, Seconds patience)
    : m_gameServer(std::move(gameServer)), m_patience(patience) {
  Director::getInstance().scheduler().schedule(m_ticker.emplace(), 0,
                                               [this](Seconds elapsed) { tick(elapsed); });
}

// Ends a recording that is being played; an open capture device is closed by m_microphone's own
// destructor.
VoiceBinding::~VoiceBinding() { Audio::getInstance().stopRecording(); }

// --- Requests, one after the other

void VoiceBinding::ask(std::string operation, std::string body, Done done) {
  m_requests.push_back({std::move(operation), std::move(body), std::move(done)});
  // While a request is under way this one just waits; next reaches it after those before it.
  if (!m_asking) next();
}

void VoiceBinding::next() {
  if (m_requests.empty()) {
    m_asking = false;
    return;
  }
  m_asking = true;
  Request request = std::move(m_requests.front());
  m_requests.pop_front();
  // Asked anew for each request, so a change of the game server counts from the next one on.
  std::string address = m_gameServer();
  // The 5 characters of "/api/" are cut off, so that the service's path takes their place; an
  // address without that ending is used whole.
  if (address.ends_with("/api/")) address.resize(address.size() - 5);
  address += std::string(voice::kPath) + request.operation;
  // The answer may come after the binding is gone. The handlers hold a bare `this`, so the handle
  // has to be checked before one runs.
  m_transport.post(std::move(address), std::move(request.body), m_patience,
                   [self = Handle(this), done = std::move(request.done)](const HttpResponse& response) {
                     if (!self) return;
                     // m_asking is still true here, so a request that the handler makes is queued
                     // rather than posted beside this one.
                     done(response.status, response.body);
                     self->next();
                   });
}

void VoiceBinding::tick(double elapsed) {
  m_clock += elapsed;
  // The list is emptied before its calls run, so a call deferred by one of them waits for the next
  // tick instead of changing the list under the loop.
  for (const auto& call : std::exchange(m_deferred, {})) call();
  if (m_playback && m_clock >= m_playback->endsAt) endPlayback(0);
  // A poll goes through the same queue as everything else. Without m_pollPending, a slow request
  // would let a new poll pile up behind it every quarter of a second.
  if (!m_session.empty() && !m_pollPending && m_clock - m_lastPoll >= kPollEvery) pollEvents();
  if (m_recordPath && m_clock - m_recordStarted >= kLongestRecording) stopRecord();
}

// Noted before the callback itself is made, so callbacks that it sets off are listed after it. The
// 33rd entry pushes out the oldest.
void VoiceBinding::made(std::string callback) {
  m_made.push_back(std::move(callback));
  if (m_made.size() > kMadeMost) m_made.pop_front();
}

void VoiceBinding::pollEvents() {
  m_lastPoll = m_clock;
  m_pollPending = true;
  ask("events", wire::encode(voice::EventsRequest{m_session, m_lastSeq}).dump(),
      [this, session = m_session](int status, const std::string& body) {
        // Cleared before any return: if it stayed set, tick would never poll again.
        m_pollPending = false;
        const auto answer = answerOf<voice::EventsAnswer>(status, body);
        // An answer to a session that has since ended or been replaced is dropped, so its events
        // neither reach the chat nor move m_lastSeq.
        if (!answer || session != m_session) return;
        if (answer->result == Result::NotLoggedIn) {
          // Another login took the account, or the service started again.
          m_session.clear();
          made("gVoiceAllCallBack");
          return nc::gVoiceAllCallBack(kFailed);
        }
        for (const voice::Event& event : answer->events) {
          // The next poll sends the highest number seen: after 7, events 8 and 9 make it 9. Taking
          // the maximum keeps it from going back, whatever the order of the events.
          m_lastSeq = std::max(m_lastSeq, event.seq);
          const int type = static_cast<int>(event.type);
          // An event without a channel is a message from a friend.
          if (event.channel.empty()) {
            made("gVoiceFriendRecv");
            nc::gVoiceFriendRecv(event.fromUid, event.name, type, event.text, event.url, event.length,
                                 event.ext, m_voiceUid, unixTime(), 1);
          } else {
            made("gVoiceChannelRecv");
            nc::gVoiceChannelRecv(event.channel, event.fromUid, event.name, event.ext, type, event.text,
                                  event.url, event.length, unixTime());
          }
        }
      });
}

// --- Login

void VoiceBinding::initSDK(int appId, const std::string& folder, bool) {
  m_appId = appId;
  std::error_code ignored;
  // A folder that is already there is no error, and with the error code a failure does not throw.
  std::filesystem::create_directories(folder, ignored);
}

void VoiceBinding::cpLogin(const std::string& account, int serverId, const std::string& name) {
  const voice::LoginRequest request{account, serverId, name, Data::getInstance().Token};
  ask("login", wire::encode(request).dump(), [this, request](int status, const std::string& body) {
    const auto answer = answerOf<voice::LoginAnswer>(status, body);
    const bool ok = answer && answer->result == Result::Ok;
    // The state is set before the callbacks, so a request that the game makes from one of them
    // already carries the new session. A failed login leaves the former state as it was.
    if (ok) {
      m_session = answer->session;
      m_voiceUid = answer->voiceUid;
      m_name = request.name;
      m_lastSeq = 0;
    }
    made(fmt::format("cpLoginCallBack {}", ok ? 0 : kFailed));
    nc::cpLoginCallBack(m_appId, request.account, request.server, request.name, ok ? answer->voiceUid : 0,
                        ok ? 0 : kFailed);
    if (!ok) return;
    made("channelLoginCallBack 0");
    nc::channelLoginCallBack(0, "");
    made("channelChangeCallBack 0");
    nc::channelChangeCallBack(0, answer->wildcards, "");
    // What waited is announced before its pushes, which the next poll brings.
    const voice::OfflineNotice& offline = answer->offline;
    if (offline.unread <= 0) return;
    made(fmt::format("gVoiceYunNoticeRecv {}", offline.unread));
    nc::gVoiceYunNoticeRecv(m_voiceUid, kAlone, offline.first, offline.last, offline.unread, unixTime());
  });
}

void VoiceBinding::cpLogout() {
  if (m_session.empty()) return;
  // The exchange puts the old session in the request and empties m_session at once, which stops
  // the polling and makes a poll still under way drop its answer.
  ask("logout", wire::encode(voice::SessionRequest{std::exchange(m_session, {})}).dump(),
      [this](int, const std::string&) {
        made("gVoiceAllCallBack");
        nc::gVoiceAllCallBack(0);
      });
  m_voiceUid = 0;
  stopPlay();
  // A recording under way is thrown away: the device is closed, and neither a file nor a callback
  // comes of it.
  if (m_recordPath) {
    m_microphone.stop(0);
    m_recordPath.reset();
  }
}

void VoiceBinding::getCPUserInfo(int appId, const std::string& account) {
  // The service answers with the voice id alone; appId and account are captured here to be handed
  // back with it. On failure the id is 0.
  ask("user", wire::encode(voice::UserRequest{m_session, account}).dump(),
      [this, appId, account](int status, const std::string& body) {
        const auto answer = answerOf<voice::UserAnswer>(status, body);
        const bool ok = answer && answer->result == Result::Ok;
        made(fmt::format("gVoiceGetUserInfoBack {}", ok ? 0 : kFailed));
        nc::gVoiceGetUserInfoBack(ok ? 0 : kFailed, "", ok ? answer->voiceUid : 0, "", 0, appId, "", 0,
                                  account);
      });
}

void VoiceBinding::changeChannel(const std::string& wildcards) {
  ask("channels", wire::encode(voice::ChannelsRequest{m_session, wildcards}).dump(),
      [this](int status, const std::string& body) {
        const auto answer = answerOf<voice::ChannelsAnswer>(status, body);
        const bool ok = answer && answer->result == Result::Ok;
        made(fmt::format("channelChangeCallBack {}", ok ? 0 : kFailed));
        nc::channelChangeCallBack(ok ? 0 : kFailed, ok ? answer->wildcards : "", "");
      });
}

void VoiceBinding::getChannalHistoryData(const std::string& wildcard, int count) {
  ask("history", wire::encode(voice::HistoryRequest{m_session, wildcard, count}).dump(),
      [this](int status, const std::string& body) {
        const auto answer = answerOf<voice::HistoryAnswer>(status, body);
        // This callback has no result to pass, so an answer that cannot be read reaches the chat
        // as an empty list.
        const auto messages = answer ? answer->events : std::vector<voice::Event>{};
        made(fmt::format("gVoiceHistoryChannelRecv {}", messages.size()));
        nc::gVoiceHistoryChannelRecv(messages);
      });
}

// --- Messages

void VoiceBinding::sendChannalText(const std::string& wildcard, const std::string& text,
                                   const std::string& name) {
  const voice::SendRequest request{
      .session = m_session, .channel = wildcard, .type = MessageType::Text, .text = text};
  // The answer tells only the result, so the callback repeats the message from the captured
  // request. The same holds for the other three senders.
  ask("send", wire::encode(request).dump(), [this, request, name](int status, const std::string& body) {
    made("gVoiceRecvText");
    nc::gVoiceRecvText(resultOf(answerOf<voice::Answer>(status, body)), request.channel, 2, name,
                       request.text, "", 0, "", m_voiceUid, "", unixTime());
  });
}

void VoiceBinding::sendFriendText(int voiceUid, const std::string& text, const std::string& name) {
  const voice::SendRequest request{
      .session = m_session, .friendUid = voiceUid, .type = MessageType::Text, .text = text};
  ask("send", wire::encode(request).dump(), [this, request, name](int status, const std::string& body) {
    made("gVoiceFriendSendRecv");
    nc::gVoiceFriendSendRecv(resultOf(answerOf<voice::Answer>(status, body)), request.friendUid, 2, name,
                             unixTime(), request.text, "", 0, "");
  });
}

void VoiceBinding::sendChannalVoice(const std::string& wildcard, const std::string& url, int length,
                                    const std::string& ext) {
  const voice::SendRequest request{.session = m_session,
                                   .channel = wildcard,
                                   .type = MessageType::Voice,
                                   .url = url,
                                   .length = length,
                                   .ext = ext};
  ask("send", wire::encode(request).dump(), [this, request](int status, const std::string& body) {
    made("gVoiceRecvText");
    nc::gVoiceRecvText(resultOf(answerOf<voice::Answer>(status, body)), request.channel, 1, m_name, "",
                       request.url, request.length, request.ext, m_voiceUid, "", unixTime());
  });
}

void VoiceBinding::sendFriendVoice(int voiceUid, const std::string& url, int length, const std::string& ext) {
  const voice::SendRequest request{.session = m_session,
                                   .friendUid = voiceUid,
                                   .type = MessageType::Voice,
                                   .url = url,
                                   .length = length,
                                   .ext = ext};
  ask("send", wire::encode(request).dump(), [this, request](int status, const std::string& body) {
    made("gVoiceFriendSendRecv");
    nc::gVoiceFriendSendRecv(resultOf(answerOf<voice::Answer>(status, body)), request.friendUid, 1, m_name,
                             unixTime(), "", request.url, request.length, request.ext);
  });
}

// --- Recording

void VoiceBinding::startRecord(const std::string& path, int) {
  // A second start changes nothing: the first recording keeps its path and its starting time.
  if (m_recordPath) return;
  m_recordPath = path;
  m_recordStarted = m_clock;
  m_microphone.start();
}

void VoiceBinding::stopRecord() {
  if (!m_recordPath) return;
  // Taking the path out marks the recording as over, so a further stop does nothing, whether the
  // player or tick's limit came first.
  const std::string path = *std::exchange(m_recordPath, std::nullopt);
  // As long as it was held on the game's clock, which a test may run faster than the device's.
  const double seconds = std::min(m_clock - m_recordStarted, kLongestRecording);
  // The file is written before the callback is queued, so the chat can open it when told. Held
  // from 3 to 5.5 on the clock, it has 40000 samples and a length of 2500 ms.
  std::ofstream(path, std::ios::binary) << toWave(m_microphone.stop(seconds), Microphone::kRate);
  const int length = static_cast<int>(seconds * kMilliseconds);
  // Answered at the next frame, as a device would.
  m_deferred.push_back([this, path, length] {
    made("gVoiceRecordCallBack");
    nc::gVoiceRecordCallBack(length, path, 0);
  });
}

void VoiceBinding::speechVoice(const std::string& path, int length, bool) {
  const auto recording = readWholeFile(path);
  if (!recording) {
    // An unreadable file is answered within the call itself, without a request.
    made("gVoiceSpeechCallBack");
    return nc::gVoiceSpeechCallBack(length, "", kFailed, "", "");
  }
  // The body is the bare recording, so the session travels in the operation's path.
  ask("upload/" + m_session, *recording, [this, length](int status, const std::string& body) {
    const auto answer = answerOf<voice::UploadAnswer>(status, body);
    const bool ok = answer && answer->result == Result::Ok;
    made("gVoiceSpeechCallBack");
    nc::gVoiceSpeechCallBack(length, ok ? answer->url : "", ok ? 0 : kFailed, "", ok ? answer->text : "");
  });
}

// --- Playback

void VoiceBinding::playRecord(const std::string& url, int index) {
  stopPlay();
  // The end is set to now at first. For an address refused below it stays so, and the next tick
  // ends the playback with result 0.
  m_playback = Playback{index, url, m_clock};
  // Nothing but the service's own recordings is fetched.
  if (!voice::isRecordingUrl(url)) return;
  ask("recording", wire::encode(voice::RecordingRequest{m_session, url}).dump(),
      [this, url](int status, const std::string& body) {
        // The player may have stopped this playback or begun another while the recording was on
        // its way.
        if (!m_playback || m_playback->url != url) return;
        if (status != HttpResponse::kOk) return endPlayback(kFailed);
        Audio::getInstance().playRecording(body);
        // Replaces the time limit set below by the true end. A body that is no WAVE file lasts 0 s
        // and ends at the next tick.
        m_playback->endsAt = m_clock + waveSeconds(body);
        ++m_played;
      });
  // Until the recording arrives, the playback lasts at most 10 s of game time, after which tick
  // ends it.
  m_playback->endsAt = m_clock + kTimeout;
}

void VoiceBinding::stopPlay() {
  // Stopped on purpose: the caller knows, so nothing is called back.
  if (!m_playback) return;
  m_playback.reset();
  Audio::getInstance().stopRecording();
}

void VoiceBinding::endPlayback(int result) {
  // Needs a playback, which both callers check. It is taken out before the callback, so the chat
  // can start the next recording from there without this one in the way.
  const Playback ended = *std::exchange(m_playback, std::nullopt);
  Audio::getInstance().stopRecording();
  made("gVoiceOpenSpeechCallBack");
  nc::gVoiceOpenSpeechCallBack(result, ended.index, ended.url);
}

}  // namespace dusk
