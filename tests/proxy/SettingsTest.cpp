#include "proxy/Settings.h"

#include "support/PrintQt.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

using testing::HasSubstr;

namespace tidlo::proxy {
namespace {

using Environment = std::initializer_list<std::pair<const char *, const char *>>;

std::variant<Settings, Ending> read(const QStringList &arguments, Environment variables = {})
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("HOME"), QStringLiteral("/home/me"));
    for (const auto &[name, value] : variables)
        environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    return settingsFrom(arguments, environment);
}

Settings settings(const QString &arguments, Environment variables = {})
{
    const auto result = read(arguments.split(u' ', Qt::SkipEmptyParts), variables);
    EXPECT_TRUE(std::holds_alternative<Settings>(result)) << std::get<Ending>(result).text.toStdString();
    return std::get<Settings>(result);
}

/// The message about a mistake.
std::string mistake(const QString &arguments, Environment variables = {})
{
    const auto result = read(arguments.split(u' ', Qt::SkipEmptyParts), variables);
    if (std::holds_alternative<Settings>(result))
        return "taken";
    EXPECT_EQ(std::get<Ending>(result).status, 2);
    return std::get<Ending>(result).text.toStdString();
}

} // namespace

TEST(Settings, AreSafeUnlessAskedOtherwise)
{
    const Settings plain = settings({});
    EXPECT_EQ(plain.address, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(plain.port, 8443);
    EXPECT_FALSE(plain.isPlain);
    EXPECT_FALSE(plain.certificate);
    EXPECT_EQ(plain.stateFolder, QStringLiteral("/home/me/.local/state/tidlo-proxy"));
    EXPECT_EQ(plain.perMinute, 10);
    EXPECT_FALSE(plain.perAddress);
    EXPECT_EQ(plain.idleExit, 0);
    EXPECT_FALSE(plain.isUntilEof);
    EXPECT_FALSE(plain.isHandedOver);
    EXPECT_FALSE(plain.upstream);
}

TEST(Settings, ComeFromTheCommandLine)
{
    const Settings given =
        settings(QStringLiteral("--address ::1 --port 0 --plain-http --per-minute 3 --per-address 0 --idle-exit 60 "
                                "--until-eof"));
    EXPECT_EQ(given.address, QStringLiteral("::1"));
    EXPECT_EQ(given.port, 0);
    EXPECT_TRUE(given.isPlain);
    EXPECT_EQ(given.perMinute, 3);
    EXPECT_EQ(given.perAddress, 0);
    EXPECT_EQ(given.idleExit, 60);
    EXPECT_TRUE(given.isUntilEof);
    const Settings files = settings(QStringLiteral("--address 0.0.0.0 --certificate c.pem --key k.pem"));
    EXPECT_EQ(files.certificate->certificate, QStringLiteral("c.pem"));
    EXPECT_EQ(files.certificate->key, QStringLiteral("k.pem"));
}

TEST(Settings, OfTheModelComeFromTheEnvironment)
{
    const Settings given = settings({}, {{"GEMINI_API_KEY", " secret\n"}});
    EXPECT_EQ(given.upstream->key, QStringLiteral("secret"));
    EXPECT_EQ(given.upstream->model, QStringLiteral("gemini-1.5-flash"));
    EXPECT_EQ(given.upstream->baseUrl, QUrl(QStringLiteral("https://generativelanguage.googleapis.com")));
    const Settings other = settings(
        {}, {{"GEMINI_API_KEY", "k"}, {"GEMINI_MODEL", "other-2"}, {"GEMINI_BASE_URL", "https://a.example:1/b"}});
    EXPECT_EQ(other.upstream->model, QStringLiteral("other-2"));
    EXPECT_EQ(other.upstream->baseUrl, QUrl(QStringLiteral("https://a.example:1/b")));
    EXPECT_FALSE(settings({}, {{"GEMINI_API_KEY", " "}, {"GEMINI_MODEL", "other"}}).upstream);
}

TEST(Settings, OfAServerOfChatCompletionsComeFromTheEnvironment)
{
    const Settings given =
        settings({}, {{"TIDLO_CHAT_URL", "http://localhost:8080/v1"}, {"TIDLO_CHAT_MODEL", "org/m:1"}});
    EXPECT_EQ(given.upstream->dialect, Dialect::chat);
    EXPECT_EQ(given.upstream->key, QString());
    EXPECT_EQ(given.upstream->model, QStringLiteral("org/m:1"));
    EXPECT_EQ(whereQuestionsGo(given), QStringLiteral("Questions go to http://localhost:8080/v1 (org/m:1)."));
    const Environment both{{"TIDLO_CHAT_URL", "https://a.example"}, {"TIDLO_CHAT_MODEL", "m"}, {"TIDLO_CHAT_KEY", "k"}};
    EXPECT_EQ(settings({}, both).upstream->key, QStringLiteral("k"));
    EXPECT_FALSE(settings({}, {{"TIDLO_CHAT_MODEL", "m"}, {"TIDLO_CHAT_KEY", "k"}}).upstream) << "it names no server";

    EXPECT_EQ(mistake({}, {{"TIDLO_CHAT_URL", "https://a.example"}}),
              "TIDLO_CHAT_MODEL must be the name of a model.\n");
    EXPECT_EQ(
        mistake({}, {{"TIDLO_CHAT_URL", "https://a.example"}, {"TIDLO_CHAT_MODEL", "m"}, {"GEMINI_API_KEY", "k"}}),
        "GEMINI_API_KEY and TIDLO_CHAT_URL name two models: only one can be asked.\n");
    for (const char *url : {"http://a.example", "http://192.168.0.1/v1", "http://localhost.example"}) {
        EXPECT_EQ(mistake({}, {{"TIDLO_CHAT_URL", url}, {"TIDLO_CHAT_MODEL", "m"}}),
                  "TIDLO_CHAT_URL must begin with https:// and name a server; http:// is for this machine.\n");
    }
    for (const char *url : {"http://127.3.2.1:1", "http://[::1]/v1"})
        EXPECT_TRUE(settings({}, {{"TIDLO_CHAT_URL", url}, {"TIDLO_CHAT_MODEL", "m"}}).upstream) << url;
}

TEST(Settings, SendNothingAnywhereWhenTheServiceIsToBeOffline)
{
    const Settings offline =
        settings(QStringLiteral("--offline"), {{"GEMINI_API_KEY", "\x01"}, {"TIDLO_CHAT_URL", "x"}});
    EXPECT_FALSE(offline.upstream);
    EXPECT_EQ(whereQuestionsGo(offline), QStringLiteral("Explanations are written offline; questions go nowhere."));
}

TEST(Settings, TakeASocketThatIsHandedOverToThisProcess)
{
    const std::string own = std::to_string(getpid());
    EXPECT_TRUE(settings({}, {{"LISTEN_PID", own.c_str()}, {"LISTEN_FDS", "1"}}).isHandedOver);
    EXPECT_FALSE(settings({}, {{"LISTEN_PID", "1"}, {"LISTEN_FDS", "1"}}).isHandedOver);
    EXPECT_EQ(mistake({}, {{"LISTEN_PID", own.c_str()}, {"LISTEN_FDS", "2"}}),
              "LISTEN_FDS must be 1: one listening socket.\n");
    for (const char *option : {"--port 1", "--address ::1"})
        EXPECT_EQ(mistake(QString::fromLatin1(option), {{"LISTEN_PID", own.c_str()}, {"LISTEN_FDS", "1"}}),
                  "--address and --port cannot be used with a socket that is handed over.\n");
}

TEST(Settings, KeepTheStateWhereTheEnvironmentSays)
{
    EXPECT_EQ(settings({}, {{"XDG_STATE_HOME", "/s"}}).stateFolder, QStringLiteral("/s/tidlo-proxy"));
    EXPECT_EQ(settings({}, {{"XDG_STATE_HOME", "s"}}).stateFolder, QStringLiteral("/home/me/.local/state/tidlo-proxy"));
    EXPECT_EQ(settings({}, {{"HOME", "/"}}).stateFolder, QStringLiteral("/.local/state/tidlo-proxy"));
    EXPECT_EQ(settings({}, {{"STATE_DIRECTORY", "/a:/b"}, {"XDG_STATE_HOME", "/s"}}).stateFolder, QStringLiteral("/a"));
}

TEST(Settings, RefuseMistakes)
{
    EXPECT_THAT(mistake(QStringLiteral("--nonsense")), HasSubstr("nonsense"));
    EXPECT_EQ(mistake(QStringLiteral("extra")), "Unexpected argument 'extra'.\n");
    for (const char *port : {"--port x", "--port -1", "--port 65536", "--port="})
        EXPECT_EQ(mistake(QString::fromLatin1(port)), "--port must be a number from 0 to 65535.\n") << port;
    EXPECT_THAT(mistake(QStringLiteral("--per-minute -1")), HasSubstr("--per-minute must be a number"));
    EXPECT_EQ(mistake(QStringLiteral("--address example.org")), "--address must be an IP address.\n");
    EXPECT_EQ(mistake(QStringLiteral("--key k")), "--certificate and --key must be given together.\n");
    EXPECT_EQ(mistake(QStringLiteral("--certificate c")), "--certificate and --key must be given together.\n");
    EXPECT_EQ(mistake(QStringLiteral("--plain-http --certificate c --key k")),
              "--certificate cannot be used with --plain-http: nothing would be encrypted.\n");
}

TEST(Settings, RefuseWhatOthersCouldRead)
{
    for (const char *address : {"0.0.0.0", "::", "192.168.0.1"}) {
        EXPECT_EQ(mistake(QStringLiteral("--plain-http --address ") + QString::fromLatin1(address)),
                  "--plain-http is only for loopback addresses: others could read what is sent.\n");
    }
    for (const char *url : {"http://a.example", "ftp://a", "a.example", "https://", "https://me:secret@a.example",
                            "https://a?b", "https://a#b"}) {
        EXPECT_EQ(mistake({}, {{"GEMINI_API_KEY", "k"}, {"GEMINI_BASE_URL", url}}),
                  "GEMINI_BASE_URL must begin with https:// and name a server; http:// is for this machine.\n")
            << url;
    }
    EXPECT_EQ(mistake({}, {{"GEMINI_API_KEY", "k"}, {"GEMINI_BASE_URL", "http://127.0.0.1:1"}}), "taken");
}

TEST(Settings, RefuseWhatWouldBreakOutOfARequest)
{
    EXPECT_EQ(mistake({}, {{"GEMINI_API_KEY", "a\r\nHost: b"}}),
              "GEMINI_API_KEY contains characters that a key cannot have.\n");
    for (const char *model : {"a/../b", "a?b", "a b", "a\nb"})
        EXPECT_EQ(mistake({}, {{"GEMINI_API_KEY", "k"}, {"GEMINI_MODEL", model}}),
                  "GEMINI_MODEL must be the name of a model.\n");
}

TEST(Settings, TellHelpAndVersion)
{
    const auto help = std::get<Ending>(read({QStringLiteral("--help")}));
    EXPECT_EQ(help.status, 0);
    for (const QString &line : help.text.split(u'\n'))
        EXPECT_LE(line.size(), 80) << line.toStdString();
    EXPECT_EQ(std::get<Ending>(read({QStringLiteral("--version")})).text,
              QStringLiteral("tidlo-proxy " TIDLO_VERSION "\n"));
}

} // namespace tidlo::proxy
