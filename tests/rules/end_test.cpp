#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "ai/ia.h"
#include "app/high_score_table.h"
#include "board/game_area.h"
#include "platform/calendar_time.h"
#include "platform/sound_sink.h"
#include "rules/dispatcher.h"
#include "screen/work_zone.h"
#include "tests/board/game_harness.h"

namespace {

// The end of a game hands its result to the high-score table, which asks
// each flagged seat's player for a name. Here every dialog that comes up is
// answered with Escape, so each flagged seat leaves one record with an empty
// name: the records tell which seats were flagged, and with what result.
class EndOfGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        game.WriteHighScores(0);   // any result of a point or more enters
        Escaper.setInterval(5);
        QObject::connect(&Escaper, &QTimer::timeout, [] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog)
                dialog = QApplication::activeWindow();
            if (dialog && dialog->isVisible())
                QTest::keyClick(dialog, Qt::Key_Escape);
        });
        Escaper.start();
    }
    void TearDown() override
    {
        Escaper.stop();
        ReleaseCalendarTime();
    }
    // The records that the game's result added (those with points).
    std::vector<HighScoreRecord> NewRecords()
    {
        std::vector<HighScoreRecord> added;
        if (HighScoreTable table; table.Read(TLumoApplic::HighScoreFile)) {
            for (int i = 0; i < table.Count; ++i)
                if (table.Record[i].Score() > 0)
                    added.push_back(table.Record[i]);
        }
        return added;
    }

    TGameHarness game;
    QTimer Escaper;
};

TEST_F(EndOfGame, GivingUpOnTheFirstTurnEndsATwoSeatGameAtOnce)
{
    game.Area->HumanPlayers = 2;
    game.Area->ComputerPlayers = 0;
    game.Dispatcher->ResetPanel();
    game.Dispatcher->NewGame();
    ClearRecordedSounds();
    game.Dispatcher->EvGiveUp(1);
    game.Dispatcher->NextTurn();
    EXPECT_EQ(game.Dispatcher->Running, 0);
    EXPECT_EQ(game.Dispatcher->GaveUp[0], 1);
    EXPECT_EQ(game.Dispatcher->Out[0], 1);
    // Both seats have their one point; only seat 2's person is recorded.
    const auto records = NewRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Score(), 1);
    EXPECT_EQ(records[0].Level(), 2);
    std::vector<std::string> sounds;
    for (const TSoundRequest& r : RecordedSounds())
        sounds.push_back(r.Name);
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_EQ(sounds[0], "IDWAV_GIVEUP");   // played whatever "Play sounds" says
    EXPECT_EQ(sounds[1], "IDWAV_WINNER");
}

TEST_F(EndOfGame, EveryPersonWithTheBestScoreIsRecorded)
{
    game.StartFixtureGame(R"(
        111 . 2
        22  . 3
    )", 4);
    game.Dispatcher->FinishGame();
    const auto records = NewRecords();
    ASSERT_EQ(records.size(), 2u);   // seats 1 and 2 with three points each
    EXPECT_EQ(records[0].Score(), 3);
    EXPECT_EQ(records[1].Score(), 3);
}

TEST_F(EndOfGame, AComputerPlayerWinsButIsNeverRecorded)
{
    game.StartFixtureGame("111 . 2", 2);
    game.Zone->SetPlayer(1, new TIA(game.Zone, game.Dispatcher, 3, 1));
    game.Dispatcher->Level = 3;
    game.Dispatcher->FinishGame();
    EXPECT_TRUE(NewRecords().empty());
}

TEST_F(EndOfGame, ABlockedSeatKeepsItsLumosAndCanWinOnPoints)
{
    game.StartFixtureGame("111 111 2\n. . 2", 2);
    game.Dispatcher->CurrentSeat.Value = 2;
    game.Dispatcher->Out[0] = 1;   // found blocked earlier
    game.Dispatcher->FinishGame();
    const auto records = NewRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Score(), 6);
}

TEST_F(EndOfGame, OwnerPointsCountTwiceInTheScore)
{
    game.StartFixtureGame("*111 111\n22 2", 2);
    game.Dispatcher->FinishGame();
    const auto records = NewRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Score(), 6 + 2);
}

TEST_F(EndOfGame, TheDurationIsCodedAsHoursMinutesAndSeconds)
{
    struct Case {
        int seconds, timeCode;
    };
    for (auto c : {Case{59, 59}, {3600, 10000}, {3725, 10205}, {61, 101}}) {
        game.WriteHighScores(0);
        game.StartFixtureGame("1 . 22", 2);
        const std::time_t now = 2000000000;
        HoldCalendarTime(now);
        game.Dispatcher->StartTime = now - c.seconds;
        game.Dispatcher->FinishGame();
        EXPECT_EQ(game.Dispatcher->Elapsed, c.seconds);
        const auto records = NewRecords();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].Time(), c.timeCode) << c.seconds;
    }
}

TEST(GameOver, FewerThanTwoSeatsInEndsTheGame)
{
    TGameHarness game;
    struct Case {
        uint8_t out[4];
        bool over;
    };
    for (auto c : {Case{{0, 0, 1, 1}, false}, {{1, 0, 1, 1}, true}, {{0, 1, 0, 1}, false}, {{1, 1, 1, 0}, true},
                   {{1, 1, 1, 1}, true}}) {
        for (int i = 0; i < 4; ++i)
            game.Dispatcher->Out[i] = c.out[i];
        EXPECT_EQ(game.Dispatcher->IsGameOver(), c.over);
    }
}

}  // namespace
