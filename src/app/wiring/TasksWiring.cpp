/*
 * Registers the builder of the task screen, which decodes the GetTasks reply from the payload.
 */
#include "app/wiring/Topics.h"
#include "hub/navigation/NavigationMgr.h"
#include "rules/protocol/wire/Codec.h"
#include "screens/task/TaskLayer.h"

namespace dusk {

void wireTasks(Game&) {
  NavigationMgr::getInstance().registerScreen(FuncType::Task, [](const ScreenArgs& args) {
    return make<TaskLayer>(wire::decode<GetTasks::Reply>(args.payload));
  });
}

}  // namespace dusk
