#include <fmt/format.h>

#include "pilot/life/Habits.h"
#include "pilot/life/Life.h"
#include "player/PlayMgr.h"

namespace dusk::pilot {
namespace {

// A player looks into the world's chat now and then, reads a while, and says something every other time.
constexpr Seconds kBetweenLooks = 40 * 60;
constexpr Seconds kReading = 6;
// {} is the player's level.
constexpr const char* kLines[] = {"大家好，我是新来的，多多指教！", "{}级了，下一关怎么打啊？",
                                  "有没有一起打擒王任务的？",       "刚开了个武器箱，出了把好枪！",
                                  "竞技场有人吗？来切磋一下。",     "{}级的装备去哪里刷比较好？",
                                  "今天的活跃宝箱都领完了。",       "求加好友，每天互送鲜花~",
                                  "零件合成真的能加不少战力。",     "银币总是不够用啊……",
                                  "晚上一起打世界首领吗？",         "终于{}级了，开心！"};

}  // namespace

bool chat(Life& life) {
  if (life.playedSeconds() < life.lastDone("chat") + kBetweenLooks || !Life::sees("Button_chat"))
    return false;
  life.markDone("chat");
  if (!life.play({"tap Button_chat", "until ListView_content 5", fmt::format("wait {}", kReading)}))
    return false;
  const int turn = life.nextTurn("chat");
  if (turn % 2 == 1) return true;
  const auto line =
      fmt::format(fmt::runtime(kLines[turn / 2 % std::size(kLines)]), PlayMgr::getInstance().getPlayerLv());
  return life.play({"tap TextField_content", fmt::format("type {}", line), "tap Button_send", "wait 1.5"});
}

}  // namespace dusk::pilot
