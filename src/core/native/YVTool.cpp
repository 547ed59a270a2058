/*
 * Keeps the voice binding as an unowned pointer in the process context, null until one is set.
 */
#include "core/native/YVTool.h"

#include "engine/base/Context.h"

namespace dusk {
namespace {

struct ToolSlot {
  YVTool* tool = nullptr;
};

}  // namespace

YVTool* voiceTool() { return processContext().get<ToolSlot>().tool; }

void setVoiceTool(YVTool* tool) { processContext().get<ToolSlot>().tool = tool; }

}  // namespace dusk
