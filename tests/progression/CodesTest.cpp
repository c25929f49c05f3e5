/*
 * Checks the codes a player types in, from the request to the server, through the reply, to the
 * effect on the profile. A local web server plays the other side, so a test decides what comes
 * back, how late, or whether anything comes at all. Most tests look at the message shown, the
 * balance and the record of used codes together, because a reply that fails must leave the last
 * two untouched. The level and saturation test skips the network and runs the code text directly.
 */
#include "engine/ui/Text.h"
#include "progression/codes/UserCheatCode.h"
#include "shell/profile/DataLoader.h"
#include "shell/profile/GameData.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/profile/LevelManager.h"
#include "shell/ui/UIDialog.h"
#include "support/Play.h"
#include "support/Shell.h"
#include "support/Ui.h"
#include "support/WebServer.h"

using namespace engine;
using namespace KorvelStudios;
using test::WebServer;

namespace {

struct Codes : testing::Test {
    Codes() {
        test::SeedProfile();
        test::StartGameIn(test::kEmptyLot);
        codes = SceneObject::Create("codes").Add<UserCheatCode>();
    }

    /// Sends the code and plays until the message shows, then closes it. False when it did not show.
    bool Redeem(const std::string& code, const std::string& url, const std::string& message) {
        Send(code, url);
        const bool shown = test::PlayOnlineUntil([&] { return test::TextVisible(message); });
        // The dialog gets a second to settle before it is dismissed, and then 0.6 s to go away. A
        // message still on screen would satisfy the next call at once, which matters where the
        // same text is expected twice in a row.
        test::Play(1.f);
        // There is no dialog to dismiss when the message never came, so the helper can still
        // return false.
        if (UIDialog::instance) UIDialog::instance->Dismiss();
        test::Play(0.6f);
        return shown;
    }
    // Only starts the request. The timeout of one second is what the slow answer further down is
    // measured against.
    void Send(const std::string& code, const std::string& url) {
        codes->serverUrl = url;
        codes->timeoutSeconds = 1.f;
        codes->SendCheatRequest(code, GameDataHandle::UserUID());
    }
    // Builds a reply that is accepted as it stands, so a test varies just the code or the
    // expiration. The expiration field also carries "alltime", which lifts the limit of one use.
    static Json Reply(std::string code, std::string expiration = "2099-12-31") {
        return Json::Object({{"status", "success"},
                             {"id", "7"},
                             {"requires_permission", false},
                             {"expiration_date", std::move(expiration)},
                             {"code", std::move(code)}});
    }

    WebServer server;
    Ref<UserCheatCode> codes;
};

}  // namespace

TEST_F(Codes, ASingleUseCodePaysOnceAndAnAllTimeOneEveryTime) {
    const std::string once = server.Answer("/once", {Reply("money+500").ToText()});
    const int money = GameDataHandle::Money();
    EXPECT_TRUE(Redeem("PRESENTE", once, "Código Ativado com sucesso"));
    EXPECT_TRUE(Redeem("PRESENTE", once, "O Limite de Uso já foi excedido"));
    EXPECT_EQ(GameDataHandle::Money(), money + 500);
    // Reads the stored profile, not the one in memory: the mark has to be saved, or a restart
    // would make the code payable again.
    EXPECT_TRUE(DataLoader::Read("player")["game_codes"]["PRESENTE"]["used"].AsBool());

    const std::string always = server.Answer("/always", {Reply("roleta_giros+2", "alltime").ToText()});
    const int coins = GameDataHandle::RoletaCoins();
    EXPECT_TRUE(Redeem("SEMPRE", always, "Código Ativado com sucesso"));
    EXPECT_TRUE(Redeem("SEMPRE", always, "Código Ativado com sucesso"));
    // Two uses of 2 spins each make 4.
    EXPECT_EQ(GameDataHandle::RoletaCoins(), coins + 4);
}

TEST_F(Codes, RepliesThatDoNotReadAndValuesThatDoNotFitSpendNothing) {
    const int money = GameDataHandle::Money();
    const std::string refused = server.Answer(
        "/refused", {R"({"status": "error", "message": "Usuario nao tem permissao para usar este cheat."})"});
    EXPECT_TRUE(Redeem("X", refused, "Usuario nao tem permissao para usar este cheat."));

    // In order: a web page, no body, a status of the wrong type, a permission flag that is text,
    // an amount beyond the range of int, an amount in words, an unknown vehicle and an unknown
    // command. The last four arrive in a well-formed reply and fail only when the code is run.
    for (const std::string body :
         {std::string("<html><body>Not found</body></html>"), std::string(""),
          std::string(R"({"status": 1, "code": "money+5"})"),
          std::string(R"({"status": "success", "requires_permission": "no"})"), Reply("money+99999999999").ToText(),
          Reply("money+cem").ToText(), Reply("get_vehicle=no-such-car").ToText(), Reply("fly").ToText()}) {
        const std::string url = server.Answer("/bad", {body});
        EXPECT_TRUE(Redeem("RUIM", url, "Erro ao conectar com o servidor")) << body;
    }
    EXPECT_EQ(GameDataHandle::Money(), money);
    EXPECT_FALSE(GameData::player["game_codes"].Has("RUIM")) << "a code that did nothing is still unused";

    // No network, or no answer in time: only the log hears of it.
    Send("X", WebServer::kRefusingUrl);
    EXPECT_TRUE(test::PlayOnlineUntil([] { return test::Logged("Erro na requisição"); }));
    Send("X", server.Answer("/slow", {.body = Reply("money+5").ToText(), .delaySeconds = 3.f}));
    // Two seconds lie after the timeout of 1 and before the answer at 3, so the request has been
    // given up while nothing has arrived.
    test::Play(2.f);
    EXPECT_FALSE(test::TextVisible("Aviso"));
    EXPECT_EQ(GameDataHandle::Money(), money);
}

TEST_F(Codes, ALevelIsRaisedToAndSumsSaturate) {
    GameDataHandle::SetXP(4100);  // level 5
    LevelManager::UpdateLevel();
    EXPECT_TRUE(UserCheatCode::RunCode("level=10"));
    // The code sets the experience that level 10 needs; it does not add to the 4100 already there.
    EXPECT_EQ(GameDataHandle::XP(), 19952);
    // The cached level is still 5: a lower level must not take the experience back down.
    EXPECT_TRUE(UserCheatCode::RunCode("level=7"));
    EXPECT_EQ(GameDataHandle::XP(), 19952);

    // One below the maximum, so adding 5 would overflow an int; the sum has to stop at the
    // maximum.
    GameDataHandle::SetRoletaCoins(std::numeric_limits<int>::max() - 1);
    EXPECT_TRUE(UserCheatCode::RunCode("roleta_giros+5"));
    EXPECT_EQ(GameDataHandle::RoletaCoins(), std::numeric_limits<int>::max());
}

// No web server answer is prepared here. The three codes cover a payout, an unknown spelling and
// an expired code.
TEST_F(Codes, TheLocalServiceAnswersTheSampleCodes) {
    const int money = GameDataHandle::Money();
    EXPECT_TRUE(Redeem("BEMVINDO", "", "Código Ativado com sucesso"));
    EXPECT_EQ(GameDataHandle::Money(), money + 1000);
    EXPECT_TRUE(Redeem("bemvindo", "", "Código inválido.")) << "codes are told apart by case";
    EXPECT_TRUE(Redeem("VERAO2023", "", "expirou"));
}
