/*
 * Keeps each player's mail in one mailbox record, where letters are appended with growing ids and
 * looked up by id. Reading, removing and claiming all go through the same lookup, which refuses an
 * unknown id.
 */
#include "server/world/PostOffice.h"

#include <algorithm>

#include "server/dispatch/Call.h"

namespace dusk::server::post {
namespace {

MailRecord summary(const MailRecord& mail) {
  return {.Id = mail.Id, .Title = mail.Title, .From = mail.From, .Stat = mail.Stat, .CTime = mail.CTime};
}

StoredMail& find(Call& call, int mailId) {
  std::vector<StoredMail>& mails = call.record<Mailbox>().Mails;
  const auto found = std::ranges::find(mails, mailId, [](const StoredMail& mail) { return mail.Mail.Id; });
  require(found != mails.end(), ErrorCode::MailFetchFailed);
  return *found;
}

}  // namespace

int send(Call& call, int uid, const Letter& letter) {
  Mailbox& box = call.records().get<Mailbox>(uid);
  const bool rewards = !letter.Rewards.empty();
  // LastId only grows, so the id of a removed mail is not given out again.
  MailRecord mail{.Id = ++box.LastId,
                  .Title = letter.Title,
                  .From = letter.From,
                  .CTime = call.now,
                  .Type = rewards ? kMailWithRewards : 0,
                  .Content = letter.Content,
                  .Rewards = rewards ? wire::encode(letter.Rewards).dump() : ""};
  // The attachments are kept twice: as text inside the mail record, and as typed rows from which a
  // claim grants.
  box.Mails.push_back({std::move(mail), letter.Rewards});
  return box.LastId;
}

GetMails::Reply list(Call& call) {
  GetMails::Reply reply;
  const std::vector<StoredMail>& mails = call.record<Mailbox>().Mails;
  for (auto mail = mails.rbegin(); mail != mails.rend(); ++mail) reply.List.push_back(summary(mail->Mail));
  // The summaries are made before this marks the newest mail read, so its row shows the earlier
  // state.
  if (!reply.List.empty()) reply.Mail = read(call, reply.List.front().Id);
  return reply;
}

MailRecord read(Call& call, int mailId) {
  StoredMail& mail = find(call, mailId);
  mail.Mail.Stat = 1;
  return mail.Mail;
}

void remove(Call& call, int mailId) {
  // Called only for its refusal; erasing alone would pass over an unknown id in silence.
  find(call, mailId);
  std::erase_if(call.record<Mailbox>().Mails, [&](const StoredMail& mail) { return mail.Mail.Id == mailId; });
}

RewardReply claim(Call& call, int mailId) {
  // A copy, because the stored mail is erased before the function ends.
  const StoredMail mail = find(call, mailId);
  require(mail.Mail.Type == kMailWithRewards, ErrorCode::MailFetchFailed);
  Player player = call.player();
  std::vector<PackRow> goods;
  for (const MailAttachment& reward : mail.Rewards) mergeRows(goods, player.grant(reward.ItemId, reward.Num));
  remove(call, mailId);
  return {player.balances(), goods};
}

}  // namespace dusk::server::post
