/*
 * Checks how the data service loads its record and keeps it: the two timed loading steps, the save
 * timer, the choice between the two save places, the treatment of texts it cannot read, and the id
 * setters. Tests put a file in place, start the services and step frames until loading is done,
 * then compare the live record with the one expected, whose start counters are one higher than in
 * the file. Those with several cases end the client and clear away files between cases, so that
 * each starts afresh.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "player/DataManagerFixture.h"
#include "player/Player.h"
#include "core/IPlayerManager.h"

namespace {

namespace fs = std::filesystem;
using datatest::decipherSave;
using datatest::kNow;
using datatest::readFile;
using datatest::writeFile;
using tolvex::MM;
using tolvex::Parser;
using tolvex::StorageData;

using DataManagerTest = datatest::DataManagerTest;

// A save text whose counters and id the tests can tell apart from a fresh record's.
StorageData savedRecord() {
  // Dated three days before kNow, so its times differ from those of a record made at start-up as
  // well.
  StorageData saved(kNow.AddDays(-3));
  saved.uniqID = "p-77";
  saved.isTutorComplete = true;
  saved.sessionsCounter = 41;
  saved.rateCounter = 6;
  saved.wheelSpinsCounter = 250;
  return saved;
}

TEST_F(DataManagerTest, FirstStartLoadsInTwoStepsOnGatheredFrameTime) {
  int loadedEvents = 0;
  bool partSetDuringEvent = false;
  start();
  auto& dm = data();
  // Added after start() but before any frame, so the handler is in place when the second step
  // raises the event.
  dm.DataLoadedEvent().Add(engine::Delegate<>::Bind(this, "loaded", [&] {
    ++loadedEvents;
    // Noted inside the handler, since a check after the frame could not tell whether the part was
    // marked before or after the event.
    partSetDuringEvent = dm.LoadingParts()[0];
    dm.SaveStorageData();  // still unfinished: writes nothing
  }));
  // The sound service marks its own part (2) while the services start.
  EXPECT_TRUE(dm.LoadingParts() == (std::array<bool, 5>{false, false, true, false, false}));
  EXPECT_EQ(dm.StorageData(), StorageData(kNow));

  frame(0.1);
  frame(0.1);  // 0.2 s gathered is not more than 0.2 s
  EXPECT_FALSE(fs::exists(savePath())) << "nothing read yet";
  // 0.3 s have now gathered, so step 0 runs. Gathering then begins again, and the last step comes
  // three frames later. With the 0.125 s frames of load(), two frames make 0.25 s and are enough
  // for a step.
  frame(0.1);
  EXPECT_TRUE(fs::exists(savePath())) << "step 0 leaves an empty file where none was";
  EXPECT_EQ(readFile(savePath()), "");
  EXPECT_FALSE(dm.LoadingParts()[0]);
  saveNow();
  EXPECT_EQ(readFile(savePath()), "") << "no save before the loading has finished";

  frame(0.1);
  frame(0.1);
  EXPECT_EQ(loadedEvents, 0);
  frame(0.1);
  EXPECT_EQ(loadedEvents, 1);
  EXPECT_TRUE(partSetDuringEvent);
  EXPECT_TRUE(dm.LoadingParts() == (std::array<bool, 5>{true, false, true, false, false}));
  EXPECT_EQ(dm.StorageData().sessionsCounter, 1);
  EXPECT_EQ(dm.StorageData().rateCounter, 1);
  EXPECT_EQ(readFile(savePath()), "");
  // The counters are 1 in memory while the file is still empty, so a run that asks for no save
  // leaves its start uncounted on disk.
  EXPECT_FALSE(dm.NeedSaving()) << "the start counters wait for the next save asked for";

  for (int i = 0; i < 30; ++i) frame(0.1);
  EXPECT_EQ(loadedEvents, 1) << "raised once";

  saveNow();
  EXPECT_EQ(decipherSave(savePath()), dm.StorageData());
}

TEST_F(DataManagerTest, SaveTimerWritesAtMostOncePerSecondWhenAsked) {
  load();  // 0.5 s after Init; the timer runs at 1 s, 2 s, ...
  auto& dm = data();
  dm.StorageData().wheelSpinsCounter = 3;
  dm.NeedSaving(true);
  // Loading took 0.5 s; three frames of 0.125 s make 0.875 s, and the 0.25 s frame after them
  // reaches 1.125 s, past the tick at 1 s.
  frame(0.125);
  frame(0.125);
  frame(0.125);
  EXPECT_EQ(readFile(savePath()), "") << "0.875 s: not yet";
  frame(0.25);
  EXPECT_FALSE(dm.NeedSaving());
  EXPECT_EQ(decipherSave(savePath()).wheelSpinsCounter, 3);

  // Asked for many times within one second: the file changes only at the next tick.
  for (int i = 0; i < 6; ++i) {
    // Six frames bring the time from 1.125 s to 1.875 s, short of the tick at 2 s, so the file
    // keeps its 3. Two more reach 2.125 s, and the tick writes the last value, 10 + 5 = 15.
    dm.StorageData().wheelSpinsCounter = 10 + i;
    dm.NeedSaving(true);
    frame(0.125);
  }
  EXPECT_EQ(decipherSave(savePath()).wheelSpinsCounter, 3);
  frame(0.125);
  frame(0.125);
  EXPECT_EQ(decipherSave(savePath()).wheelSpinsCounter, 15);

  // Not asked: no write, even after a change.
  dm.StorageData().wheelSpinsCounter = 99;
  // This second includes the tick at 3 s, so the timer had its chance to write and passed it by.
  nextSaveTick();
  EXPECT_EQ(decipherSave(savePath()).wheelSpinsCounter, 15);
}

TEST_F(DataManagerTest, PlainSaveIsReadAndWrittenBackEnciphered) {
  useFixture("plain_save");
  load();
  const StorageData& record = data().StorageData();
  EXPECT_EQ(record.uniqID, "saved-plain-9");
  EXPECT_TRUE(record.isNameWasChanged);
  EXPECT_TRUE(record.isSkipInvestAllPersonalTrade);
  EXPECT_EQ(record.sessionsCounter, 6);
  EXPECT_EQ(record.rateCounter, 4);
  EXPECT_FALSE(record.isShowTutorPanels);
  EXPECT_EQ(record.collectFlyingCashCounter, 8);
  EXPECT_EQ(record.ClientBonusCountInDay, (std::vector<int32_t>{1, 0, 2, 0, 0}));
  EXPECT_EQ(record.TimeAddBonus, engine::DateTime(639090772130000000));
  // The plain text begins with the id, so its first letter shows that loading has not rewritten
  // the file.
  EXPECT_EQ(readFile(savePath()).front(), 's') << "left as it was until a save";

  data().NeedSaving(true);
  nextSaveTick();
  const std::string written = readFile(savePath());
  // The id no longer stands in the file as readable text; the deciphered record below shows that
  // it is still there.
  EXPECT_EQ(written.find("saved-plain-9"), std::string::npos);
  EXPECT_EQ(decipherSave(savePath()), record);
}

TEST_F(DataManagerTest, SaveInTheSecondPlaceOnlyIsReadThereAndMovesWithTheFirstSave) {
  useFixture("second_place");
  // Kept from before loading, to compare with the file after the save has gone to the data
  // directory.
  const std::string second = readFile(secondPath());
  load();
  EXPECT_EQ(data().StorageData().uniqID, "legacy-77");
  EXPECT_EQ(data().StorageData().sessionsCounter, 42);
  EXPECT_EQ(data().StorageData().wheelSpinsCounter, 150);
  EXPECT_FALSE(data().StorageData().ClientBonusCountInDay.has_value());
  EXPECT_FALSE(fs::exists(savePath())) << "nothing is made in the data directory while the second place holds the save";

  data().NeedSaving(true);
  nextSaveTick();
  EXPECT_EQ(decipherSave(savePath()), data().StorageData());
  EXPECT_EQ(readFile(secondPath()), second) << "the second place is never written";

  restart();
  EXPECT_EQ(data().StorageData().uniqID, "legacy-77");
  // Both places hold a save now. The data directory's has 42 starts and gives 43, while the
  // untouched second one would give 42 again, so the number tells which was read.
  EXPECT_EQ(data().StorageData().sessionsCounter, 43) << "read from the data directory now";
}

TEST_F(DataManagerTest, FilesWithoutASaveTextKeepTheFreshRecord) {
  struct Case {
    const char* name;
    const char* contents;  // nullptr: the empty fixture
    const char* leftBehind;
  };
  for (const Case& c : {Case{"empty file", nullptr, ""}, Case{"byte-order mark only", "\xEF\xBB\xBF", ""},
                        Case{"line breaks only", "\r\n\n", "\r\n\n"}}) {
    SCOPED_TRACE(c.name);
    // Copying a fixture does not replace existing files, so this case relies on there being no
    // save in the folder yet.
    if (c.contents)
      writeFile(savePath(), c.contents);
    else
      useFixture("empty");
    // A readable save lies in the second place for each case, so reading it by mistake would show
    // in the record's id and counters.
    writeFile(secondPath(), readFile(fs::path(TOLVEX_TEST_DATA) / "player/datamanager/second_place/second/Sounds.txt"));
    load();
    StorageData expected(kNow);
    expected.sessionsCounter = expected.rateCounter = 1;
    EXPECT_EQ(data().StorageData(), expected) << "the second place is not read while the data directory has a file";
    // A lone byte-order mark ends as an empty file, whereas line breaks stay as they were.
    EXPECT_EQ(readFile(savePath()), c.leftBehind);
    // The client goes before the file is removed, so the next case loads with a new one.
    tolvex::GameClient::DestroyInstance();
    fs::remove(savePath());
  }
}

TEST_F(DataManagerTest, UnreadableSaveIsKeptBesideAndTheFreshRecordUsed) {
  useFixture("garbage");
  const std::string garbage = readFile(savePath());
  // Capturing starts before load(), because the lines about the unreadable save are logged while
  // it is being read.
  engine::LogCapture log;
  load();
  StorageData fresh(kNow);
  fresh.sessionsCounter = fresh.rateCounter = 1;
  EXPECT_EQ(data().StorageData(), fresh);
  const fs::path copy = fs::path(savePath().string() + ".unreadable-1");
  EXPECT_EQ(readFile(copy), garbage);
  EXPECT_EQ(readFile(savePath()), "") << "an empty save in its place, as on a first start";
  EXPECT_TRUE(log.Contains("could not be read")) << "the debug log says so";
  EXPECT_TRUE(log.Contains("kept as " + copy.string()));

  // The fresh record can be saved as usual afterwards: the unreadable text has been moved out of
  // the save's way.
  data().NeedSaving(true);
  nextSaveTick();
  EXPECT_EQ(decipherSave(savePath()), data().StorageData());

  // A second unreadable save later never replaces the first copy.
  writeFile(savePath(), "still not a save");
  restart();
  EXPECT_EQ(readFile(copy), garbage);
  // Copies are numbered upwards and the first free number is taken, so the earlier text stays
  // under 1 and this one goes to 2.
  EXPECT_EQ(readFile(savePath().string() + ".unreadable-2"), "still not a save");
}

TEST_F(DataManagerTest, EveryKindOfUnreadableTextIsSetAside) {
  const std::string full = Parser::Parse(savedRecord());
  // Cut at the last separator, so the text is well formed but one value short.
  const std::string shortText = full.substr(0, full.rfind("☀"));
  struct Case {
    const char* name;
    std::string contents;
  };
  // The first three cases are cipher texts that fail at different points. For the damaged one,
  // eight Base64 characters are dropped: it is still valid Base64, but six bytes short and no
  // longer a whole number of 16-byte cipher blocks.
  const std::vector<Case> cases = {
      {"another key's cipher", tolvex::Utilites::Encrypt(full, "Z4mN8pQ1rT6vW2xY9aB3cD7eF5gH0jK1")},
      {"damaged cipher", tolvex::Utilites::Encrypt(full, datatest::kKey).substr(8)},
      {"a cipher of a short record", tolvex::Utilites::Encrypt(shortText, datatest::kKey)},
      {"a plain short record", shortText},
      {"a plain record with a bad counter", "☀0☀0☀0☀0☀0☀x☀0☀0☀1☀0☀0☀0☀0☀0☀0☀null☀1☀1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(savePath(), c.contents);
    load();
    EXPECT_EQ(data().StorageData().uniqID, "");
    EXPECT_EQ(data().StorageData().sessionsCounter, 1);
    EXPECT_EQ(readFile(savePath().string() + ".unreadable-1"), c.contents);
    tolvex::GameClient::DestroyInstance();
    // Removed so that the next case's copy gets the number 1 again.
    fs::remove(savePath().string() + ".unreadable-1");
  }
}

TEST_F(DataManagerTest, SavesThatAreNoFileOrTooLargeAreSetAsideAtOnce) {
  struct Case {
    bool device;  // else a sparse file of 2 GB
    const char* reason;
  };
  for (const Case& c : {Case{true, "not a regular file"}, Case{false, "larger than 16 MB"}}) {
    SCOPED_TRACE(c.reason);
    if (c.device) {
      // This device yields zeros without end, so the save has to be refused by its kind before
      // anything is read from it.
      fs::create_symlink("/dev/zero", savePath());
    } else {
      writeFile(savePath(), "");
      // 2 << 30 is 2147483648 bytes. Growing an empty file this way takes hardly any disk space
      // where sparse files are supported, yet its size is far above the limit.
      fs::resize_file(savePath(), std::uintmax_t{2} << 30);
    }
    engine::LogCapture log;
    load();
    EXPECT_EQ(data().StorageData().sessionsCounter, 1) << "a fresh record";
    EXPECT_TRUE(log.Contains(std::string("could not be read (") + c.reason + ")"));
    // symlink_status looks at the name itself and does not follow the link, so it shows that the
    // link was moved.
    EXPECT_TRUE(fs::exists(fs::symlink_status(savePath().string() + ".unreadable-1"))) << "moved aside, not copied";
    // The save's name must lead to a new, empty file here: through the old link this read would
    // not end.
    EXPECT_EQ(readFile(savePath()), "");
    tolvex::GameClient::DestroyInstance();
    fs::remove(savePath().string() + ".unreadable-1");
  }
}

TEST_F(DataManagerTest, AThousandCopiesDoNotStopTheNextOne) {
  // Fills the numbers 1 to 1000, so the search for a free one has to go on to 1001.
  for (int n = 1; n <= 1000; ++n) writeFile(savePath().string() + ".unreadable-" + std::to_string(n), "old copy");
  writeFile(savePath(), "not a save");
  load();
  EXPECT_EQ(readFile(savePath().string() + ".unreadable-1001"), "not a save");
  EXPECT_EQ(readFile(savePath().string() + ".unreadable-1000"), "old copy");
  EXPECT_EQ(readFile(savePath()), "") << "the unreadable save is never left where a save would replace it";
}

TEST_F(DataManagerTest, StartCountersStepBackBelowTheTop) {
  struct Case {
    int32_t saved, loaded;
  };
  // A counter that would reach 2147483647 falls back by 1000 from there: 2147483646 becomes
  // 2147482647. A saved 2147483647 lands on the same value instead of overflowing, and 2147482647
  // itself counts on normally to 2147482648.
  for (const Case& c : {Case{0, 1}, Case{2147483645, 2147483646}, Case{2147483646, 2147482647},
                        Case{2147482647, 2147482648}, Case{2147483647, 2147482647}}) {
    SCOPED_TRACE(c.saved);
    StorageData saved = savedRecord();
    saved.sessionsCounter = c.saved;
    saved.rateCounter = c.saved;
    writeFile(savePath(), Parser::Parse(saved));
    load();
    EXPECT_EQ(data().StorageData().sessionsCounter, c.loaded);
    EXPECT_EQ(data().StorageData().rateCounter, c.loaded);
    tolvex::GameClient::DestroyInstance();
  }
}

TEST_F(DataManagerTest, StoredIdIsSetWithItsEventAndWithoutASave) {
  load();
  std::vector<std::string> ids;
  data().ChangeStorageUniqIDEvent().Add(
      tolvex::ChangeStorageData::Bind(this, "id", [&](const std::string& id) { ids.push_back(id); }));
  data().SetStorageUniqID("p-900");
  EXPECT_EQ(data().StorageData().uniqID, "p-900");
  EXPECT_THAT(ids, testing::ElementsAre("p-900"));
  EXPECT_FALSE(data().NeedSaving());
  nextSaveTick();
  // The setter raises its event and changes the record but asks for no save, so the file is still
  // empty after a tick. Callers that need the id kept must ask for one.
  EXPECT_EQ(readFile(savePath()), "");
}

TEST_F(DataManagerTest, PlayerIdSettersNeedAPlayer) {
  load();
  // Holds the manager's own record, so what the setters write can be read through this pointer.
  auto player = MM::PlayerManager().Player();
  ASSERT_NE(player, nullptr);
  data().SetPlayerFBid("fb-1");
  data().SetPlayerAndroidid("gp-2");
  data().SetPlayerIOSd(std::nullopt);
  EXPECT_EQ(player->FBAcc, "fb-1");
  EXPECT_EQ(player->androidID, "gp-2");
  EXPECT_EQ(player->iosID, std::nullopt);
}

TEST_F(DataManagerTest, PlayerIdSettersWithoutARecordDoNothing) {
  // With a server the record only arrives from it, so right after start-up there is none.
  tolvex::GameSettings::Current().isUseServer = true;
  // start() runs no frames, so the setters meet the state before any record has arrived and must
  // return without touching one.
  start();
  ASSERT_EQ(MM::PlayerManager().Player(), nullptr);
  EXPECT_NO_THROW(data().SetPlayerFBid("fb-3"));
  EXPECT_NO_THROW(data().SetPlayerAndroidid("gp-4"));
  EXPECT_NO_THROW(data().SetPlayerIOSd("ios-5"));
}

}  // namespace
