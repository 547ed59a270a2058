#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "ui/text/TextRun.h"

namespace dusk {

// A paragraph, or the part of one that fits, and the row of its page on which it starts.
struct NoticePiece {
  int row = 0;
  Paragraph runs;
};
using NoticePage = std::vector<NoticePiece>;

// Lays a marked-up notice out on one or more pages.
std::vector<NoticePage> paginateNotice(std::string_view notice);

// The server's news, in pages, over the login screen.
class UpdateNoticLayer : public Node {
 public:
  explicit UpdateNoticLayer(std::string_view notice);

 protected:
  void onCleanup() override;
};

}  // namespace dusk
