#pragma once

#include "engine/scene/Node.h"
#include "screens/friend/FriendLayerDataParser.h"

namespace dusk::FriendLayerHelper {

// "3分前　您给小七赠送了2朵鲜花！", with the name and the number in green. The record's `Ty` is turned.
Owned<Node> createRecordCell(const FlowerRecord& record);

}  // namespace dusk::FriendLayerHelper
