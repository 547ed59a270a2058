/*
 * Builds one line of the flower record by choosing a sentence by direction and setting the name
 * and the number between its pieces as runs of their own colour.
 */
#include "screens/friend/FriendLayerHelper.h"

#include <array>

#include "ui/text/RecordLine.h"

namespace dusk::FriendLayerHelper {
namespace {

struct Sentence {
  const char* before;  // the name
  const char* between;
  const char* after;  // the number
};

// By the record's `Ty`.
constexpr std::array<Sentence, 2> ValueTable{
    {{"您给", "赠送了", "朵鲜花！"}, {"", "给您赠送了", "朵鲜花！"}}};

}  // namespace

Owned<Node> createRecordCell(const FlowerRecord& record) {
  const Sentence& sentence = ValueTable.at(record.Ty == 0 ? 0 : 1);
  Paragraph runs;
  // The sentence for received flowers begins with the name, so its empty first piece adds no run.
  if (*sentence.before) runs.push_back({sentence.before});
  runs.insert(runs.end(), {{record.Name, TextColor::green},
                           {sentence.between},
                           {std::to_string(record.Num), TextColor::green},
                           {sentence.after}});
  return createRecordLine(record.Time, runs);
}

}  // namespace dusk::FriendLayerHelper
