#pragma once

#include "engine/base/Handle.h"
#include "screens/mail/MailLayerDataParser.h"
#include "ui/screen/FeatureScreen.h"

namespace dusk {

class ImageView;
class ListView;
class Text;

// The player's system mail: the list on the left, the chosen mail with its text and attachments on the
// right. Claiming takes the attachments and deletes the mail; any mail may be deleted.
class MailLayer : public FeatureScreen {
 public:
  explicit MailLayer(const GetMails::Reply& reply);

 private:
  void onOpened() override;
  void onClosing() override;

  void buildList();
  void fillCell(ImageView& cell, const MailRecord& summary, int place) const;
  void drawSelection() const;
  void select(ImageView& cell);
  // Redraws the detail, and asks for the mail first if only its summary is here.
  void showDetail();
  void clearDetail() const;
  void fillDetail(const MailLayerDataParser::Entry& entry) const;
  void addRewardCell(const MailAttachment& reward) const;
  void slideDetail();

  void deleteMail();
  void claimMail();
  void removeSelected();

  ListView& mailList() const;
  Text& detailText(std::string_view name) const;
  int selectedId() const;

  void drawTab() const;

  using MAIL_TYPE = MailLayerDataParser::MAIL_TYPE;
  MailLayerDataParser m_data;
  // The system's is the only tab, so the screen stays on it.
  MAIL_TYPE m_curTab = MAIL_TYPE::SYSTEM;
  Handle<ImageView> m_selected;
  Handle<ImageView> m_previous;
  Vec2 m_detailHome;
};

}  // namespace dusk
