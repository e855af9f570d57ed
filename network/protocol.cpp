/*
 * Turns page text into a ClientMessage, refusing anything that is not exactly one known shape, and
 * builds the board's replies as compact JSON. Refusal reasons map to a program code and to display
 * text, and game-level refusals are translated into this set. The state message is built from the
 * game and the room's per-team device flags, and the session compares it byte for byte to skip
 * unchanged broadcasts.
 */
#include "network/protocol.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace net {

namespace {

// QJsonObject keeps its keys sorted, so equal content always gives the same bytes, which the
// session's unchanged-state check depends on.
QByteArray compact(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QString colourText(std::uint32_t rgb)
{
    // Only the low 24 bits are kept, zero-padded to six upper-case digits: 0xFF12AB34 gives
    // #12AB34, and 0xFF gives #0000FF.
    return QStringLiteral("#%1").arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

// Seat tokens are lower-case hex (or absent).
bool isSeat(const QString &s)
{
    // An empty string passes and stands for no seat. The room issues 32-digit tokens, and
    // upper-case digits are rejected.
    if (s.size() > 64)
        return false;
    for (QChar c : s)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    return true;
}

}  // namespace

std::optional<ClientMessage> parseClient(const QByteArray &message)
{
    // The size check runs before parsing, so an oversized frame never builds a JSON tree.
    if (message.size() > kMaxMessageBytes)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(message, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    const QString type = o.value(QLatin1String("type")).toString();
    ClientMessage m;
    if (type == QLatin1String("hello")) {
        const QJsonValue code = o.value(QLatin1String("code")), seat = o.value(QLatin1String("seat"));
        // seat may be absent or null. Both give an empty string from toString, which isSeat
        // accepts, so the page counts as holding no token.
        if (!code.isString() || !(seat.isUndefined() || seat.isString() || seat.isNull()))
            return std::nullopt;
        m.kind = ClientMessage::Hello;
        m.code = code.toString();
        m.seat = seat.toString();
        if (!isSeat(m.seat))
            return std::nullopt;
        return m;
    }
    if (type == QLatin1String("join")) {
        const QJsonValue team = o.value(QLatin1String("team"));
        // QJsonValue::toInt returns 0 for a non-whole number, so 2.5 fails the comparison while
        // 3.0 passes as team 3. The team's range is checked later by the room.
        if (!team.isDouble() || team.toDouble() != double(team.toInt()))
            return std::nullopt;
        m.kind = ClientMessage::Join;
        m.team = team.toInt();
        return m;
    }
    if (type == QLatin1String("answer")) {
        const QJsonValue text = o.value(QLatin1String("text"));
        // Beyond the overall message cap no length limit applies here. The session refuses text
        // over kMaxAnswerChars.
        if (!text.isString())
            return std::nullopt;
        m.kind = ClientMessage::Answer;
        m.text = text.toString();
        return m;
    }
    // A missing or unknown type.
    return std::nullopt;
}


const char *reasonCode(Reason r)
{
    switch (r) {
    case Reason::WrongCode: return "wrong-code";
    case Reason::LockedOut: return "locked-out";
    case Reason::NotJoined: return "not-joined";
    case Reason::NoSuchTeam: return "no-such-team";
    case Reason::TeamTaken: return "team-taken";
    case Reason::Full: return "full";
    case Reason::Freed: return "freed";
    case Reason::NoGame: return "no-game";
    case Reason::NotItsTurn: return "not-its-turn";
    case Reason::NoOpenQuestion: return "no-open-question";
    case Reason::AlreadyJudged: return "already-judged";
    case Reason::Blank: return "blank";
    case Reason::TooLong: return "too-long";
    }
    return "";
}

QString reasonText(Reason r)
{
    switch (r) {
    case Reason::WrongCode: return QStringLiteral("방 번호가 틀렸어요. 칠판에 있는 네 자리 숫자를 넣으세요.");
    case Reason::LockedOut: return QStringLiteral("번호를 너무 많이 틀렸어요. 1분 뒤에 다시 해 보세요.");
    case Reason::NotJoined: return QStringLiteral("먼저 방 번호를 넣고 팀을 고르세요.");
    case Reason::NoSuchTeam: return QStringLiteral("그런 팀은 없어요.");
    case Reason::TeamTaken: return QStringLiteral("이 팀은 벌써 다른 기기가 쓰고 있어요. 선생님께 말씀드리세요.");
    case Reason::Full: return QStringLiteral("연결이 너무 많아요.");
    case Reason::Freed: return QStringLiteral("선생님이 이 자리를 비웠어요. 팀을 다시 고르세요.");
    // Game-level refusals reuse the game's own wording, so the board and the page show the same
    // sentence.
    case Reason::NoGame: return game::refusalText(game::Refusal::NoGame);
    case Reason::NotItsTurn: return game::refusalText(game::Refusal::NotItsTurn);
    case Reason::NoOpenQuestion: return game::refusalText(game::Refusal::NoOpenQuestion);
    case Reason::AlreadyJudged: return game::refusalText(game::Refusal::AlreadyJudged);
    case Reason::Blank: return game::refusalText(game::Refusal::Blank);
    case Reason::TooLong: return QStringLiteral("답이 너무 길어요 (200자까지).");
    }
    return {};
}

Reason reasonOf(game::Refusal r)
{
    switch (r) {
    case game::Refusal::NoGame: return Reason::NoGame;
    case game::Refusal::NotItsTurn: return Reason::NotItsTurn;
    case game::Refusal::NoOpenQuestion: return Reason::NoOpenQuestion;
    case game::Refusal::AlreadyJudged: return Reason::AlreadyJudged;
    case game::Refusal::Blank: return Reason::Blank;
    // The game's TooLong reaches the final return and becomes Reason::TooLong.
    case game::Refusal::TooLong:
    case game::Refusal::None: break;
    }
    return Reason::TooLong;
}

QByteArray refusedMessage(Reason r)
{
    return compact({{QStringLiteral("type"), QStringLiteral("refused")},
                    {QStringLiteral("reason"), QLatin1String(reasonCode(r))},
                    {QStringLiteral("text"), reasonText(r)}});
}

QByteArray joinedMessage(int team, const QString &seat)
{
    return compact({{QStringLiteral("type"), QStringLiteral("joined")},
                    {QStringLiteral("team"), team},
                    {QStringLiteral("seat"), seat}});
}

QByteArray verdictMessage(bool right, int score)
{
    return compact({{QStringLiteral("type"), QStringLiteral("verdict")},
                    {QStringLiteral("right"), right},
                    {QStringLiteral("score"), score}});
}

QByteArray stateMessage(const game::Game &g, const std::vector<bool> &hasDevice)
{
    QJsonArray teams;
    for (int t = 0; t < int(g.teams.size()); ++t) {
        teams.append(QJsonObject{{QStringLiteral("name"), g.teams[t].name},
                                 {QStringLiteral("colour"), colourText(g.teams[t].colour)},
                                 {QStringLiteral("score"), g.teams[t].score},
                                 {QStringLiteral("device"), t < int(hasDevice.size()) && hasDevice[t]}});
    }
    // A running game is picking or play. A stopped game is ended once a game has been played, and
    // idle before that.
    const char *phase = g.running ? (g.picking ? "picking" : "play") : g.played ? "ended" : "idle";
    QJsonObject o{{QStringLiteral("type"), QStringLiteral("state")},
                  {QStringLiteral("teams"), teams},
                  {QStringLiteral("phase"), QLatin1String(phase)},
                  {QStringLiteral("turn"), g.turn}};
    // The tile is sent 1-based (open 0 goes out as tile 1). The question is included only in play
    // with a valid index, so the picking phase never reveals one.
    if (g.running && !g.picking && g.open >= 0 && g.open < game::kTiles) {
        o.insert(QStringLiteral("tile"), g.open + 1);
        // Line breaks are stored as <br>; the page shows plain text.
        QString question = g.tiles[std::size_t(g.open)].question;
        // Matches <br>, <BR/> and <br /> alike, so "a<br/>b" becomes a and b on two lines.
        question.replace(QRegularExpression(QStringLiteral("<br\\s*/?>"), QRegularExpression::CaseInsensitiveOption),
                         QStringLiteral("\n"));
        o.insert(QStringLiteral("question"), question);
        o.insert(QStringLiteral("judged"), g.judged);
    }
    if (!g.history.empty()) {
        const game::Verdict &v = g.history.back();
        o.insert(QStringLiteral("last"), QJsonObject{{QStringLiteral("team"), v.team},
                                                     {QStringLiteral("right"), v.right},
                                                     {QStringLiteral("tile"), v.tile + 1}});
    }
    // phase converts to string_view, so the text is compared, not the pointer.
    if (phase == std::string_view("ended")) {
        QJsonArray order;
        for (int t : game::ranking(g))
            order.append(t);
        o.insert(QStringLiteral("ranking"), order);
    }
    return compact(o);
}

}  // namespace net
