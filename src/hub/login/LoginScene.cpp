/*
 * Shows the login screen and takes the player from there into the game. On opening it asks the
 * server for login info, which brings the ticket, the server list and an optional notice.
 * startGame() then checks the platform login, the account behind the ticket and the ticket itself,
 * and hands the payload to LoadingScene. LoginList keeps the last reply, from which both the entry
 * and the notice are served.
 */
#include "hub/login/LoginScene.h"

#include <algorithm>

#include "core/GameMgr.h"
#include "core/Upcalls.h"
#include "core/audio/AudioUtil.h"
#include "core/config/Constant.h"
#include "core/config/Platform.h"
#include "core/config/Screen.h"
#include "core/effects/ActionUtil.h"
#include "core/global/Timers.h"
#include "core/native/LoginMgr.h"
#include "core/native/NativeBridge.h"
#include "core/request/Envelopes.h"
#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "core/state/FileHelper.h"
#include "engine/widget/Widgets.h"
#include "hub/login/LoadingScene.h"
#include "hub/login/ServerScene.h"
#include "hub/login/UpdateNoticLayer.h"
#include "hub/scene/CannotGoOn.h"
#include "ui/effects/ClickEffectLayer.h"

namespace dusk {
namespace {

constexpr Vec2 kHandCorner{-100, 200};
constexpr int kNoticeOrder = 100;
constexpr int kBareSceneChildren = 2;  // this and the top node
constexpr Seconds kNoticeDelay = 0.01;

}  // namespace

void LoginScene::create() {
  Data::getInstance().Status = GameStatus::Login;
  Node& scene = Screen::runScene();
  buildOrClose([&scene] { scene.add<LoginScene>(); });
  ClickEffectLayer::create();
  AudioUtil::playMusicById(MusicId::Login);
}

LoginScene::LoginScene() {
  setName("LoginScene");
  becomeCurrent(*this);
  buildUi();
  // Writes into the layout, so buildUi() must have run before it.
  reloadName();
  listen(Constant::EventName::RefreshLoginServerList, [this](const Event&) { reloadName(); });
  askForLoginInfo({});
}

// A refused secret lets the host ask for another; a wait after failures is only told.
void LoginScene::refused(const ReplyEnvelope& reply) {
  const auto code = reply.error();
  if (code == ErrorCode::WrongProof || code == ErrorCode::SecretTooShort) upcalls().proofWanted.emit();
}

void LoginScene::askForLoginInfo(std::function<void()> then) {
  // Noted before the request goes out. When startGame() passes itself as `then`, its second run
  // finds the accounts equal and does not ask again, unless the account has changed meanwhile.
  m_ticketAccount = platformAccount();
  socketInit::create(GetLoginInfo{.GxId = FileHelper::Config().GxId.value_or(0)}, *this,
                     {.model =
                          [](const GetLoginInfo::Reply& reply) {
                            // A reply without a ticket leaves the one from before in place.
                            if (!reply.Token.empty()) Data::getInstance().Token = reply.Token;
                          },
                      .view =
                          [this, then = std::move(then)](const GetLoginInfo::Reply& reply) {
                            // Must come before `then`, which may be startGame() and reads the
                            // server id from LoginList.
                            takeLoginInfo(reply);
                            if (then) then();
                          },
                      .failed = refused});
}

void LoginScene::buildUi() {
  Sprite& background = add<Sprite>("resource/image/LoginLayer/bg_LoginLayer.png");
  const Size picture = background.contentSize();
  background.setPosition(Screen::center());
  // Scales the picture to cover the window and never shrinks it. A picture of 1000 by 500 in a
  // window of 1200 by 500 gets 1.2, and its height then reaches past the window's edges.
  background.setScale(std::max({1.f, Screen::width() / picture.width, Screen::height() / picture.height}));
  Node& figures = add();
  GameMgr::createLogo(figures);
  if (Screen::width() > picture.width) {
    // They keep their place in a picture that is enlarged for a wide window.
    const float scale = background.scaleX();
    figures.setScale(scale);
    // Puts the picture's centre on the screen's centre. With a width of 1000, a window of 1200 and
    // a scale of 1.2, x is 600 - 500 * 1.2 = 0, and a figure at 100 lands on 120.
    figures.setPosition(Screen::center() - picture.center() * scale);
  }
  m_layout = &add<Layout>("LoginScene.csb");

  Widget& hand = m_layout->get("Sprite_hand_left");
  // Taken out of the layout first, since the position set below counts from the new parent. This
  // pins the hand to the window's corner.
  hand.moveToParent(*this);
  hand.setAnchor({0, 0});
  hand.setPosition(kHandCorner);

  Widget& logOut = m_layout->get("Button_zhuxiao");
  logOut.setVisible(isIos());
  logOut.onTap([] {
    LoginMgr::loginOut();
    GameMgr::showAlertBar("注销成功");
  });
  m_layout->get("Button_login").onTap([this] { startGame(); });
  m_layout->get("Image_dibg").onTap([this] { openServerList(); });
}

// The server list is added to the parent, so an open one raises the count and holds off a refit.
// The notice is a child of this node and does not.
bool LoginScene::canRefit() const { return parent()->childCount() == kBareSceneChildren; }

void LoginScene::refit() {
  // Has to be read before the children are removed, because the notice is one of them. It is then
  // rebuilt from the text in LoginList without another request.
  const bool noticeShown = m_notice.get() != nullptr;
  removeAllChildren();
  buildUi();
  reloadName();
  if (noticeShown) showNotice();
}

void LoginScene::onCleanup() {
  ActionUtil::removeSpiteFrameAndTexture("resource/image/LoginLayer/LoginLayer.plist");
}

void LoginScene::takeLoginInfo(const GetLoginInfo::Reply& reply) {
  LoginList = reply;
  Data::getInstance().setServerList(reply.Server);
  // Stored on the device, so the next GetLoginInfo can name the same server.
  FileHelper::setFileData([&](LocalSettings& config) { config.GxId = reply.GxId; });
  reloadName();
  // No text means no notice.
  if (reply.GxStr.empty()) return;
  performWithDelay(
      *this, [this] { showNotice(); }, kNoticeDelay);
}

void LoginScene::showNotice() { m_notice = &addChild(make<UpdateNoticLayer>(LoginList.GxStr), kNoticeOrder); }

void LoginScene::openServerList() {
  // The list is fetched anew on each tap, and the scene for it opens once the reply is there.
  socketInit::create(GetServerList{}, *this, {.view = [this](const GetServerList::Reply& reply) {
                       parent()->add<ServerScene>(reply);
                     }});
}

void LoginScene::reloadName() {
  m_layout->get<Text>("Text_serverName").setText(Data::getInstance().ServerList.Name);
}

// The order of the checks matters. The platform login comes first because it can change the
// account, then the ticket must belong to that account, and only then does an empty ticket mean
// that proof is needed. Desktop builds skip the platform login.
void LoginScene::startGame() {
  if (!isDesktop() && Data::getInstance().SdkList.isLogin != 1) return OpenSdk();
  // The ticket for the entry was given to the account that the platform named before its login.
  if (m_ticketAccount != platformAccount()) return askForLoginInfo([this] { startGame(); });
  // Without a ticket the account was not proven: the host asks for its secret.
  if (Data::getInstance().Token.empty()) return upcalls().proofWanted.emit();
  socketInit::create(EnterGame{.GxId = LoginList.GxId}, *this,
                     {.view =
                          [](const EnterGame::Reply& payload) {
                            // A reply can succeed and still carry no payload; the player is then
                            // told that the server is under maintenance and stays on this screen.
                            if (payload) {
                              LoadingScene::create(*payload);
                            } else {
                              GameMgr::showAlertBar("该服务器维护中");
                            }
                          },
                      .failed = refused});
}

void LoginScene::OpenSdk() {
  NativeBridge::createLogin();
  LoginMgr::login();
}

}  // namespace dusk
