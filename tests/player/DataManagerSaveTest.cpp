/*
 * Checks how the save file is written: its exact cipher text, what survives a crash or a failed
 * write, when queued saves reach the disk, and what a reset or an absent key does. Most tests load
 * first, because saves asked for before loading has finished write nothing. They then change the
 * live record, ask for a save and decipher the file with the fixture's key. Writes run in the
 * background, so a flush, a pause or the end of the client has to come before the file is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "player/DataManagerFixture.h"

namespace {

namespace fs = std::filesystem;
using datatest::decipherSave;
using datatest::kKey;
using datatest::readFile;
using datatest::writeFile;
using tolvex::GameSettings;
using tolvex::Parser;
using tolvex::StorageData;
using tolvex::Utilites;

using DataManagerSaveTest = datatest::DataManagerTest;

// Made once by hand with independent tools: the key from Python's
// hashlib.pbkdf2_hmac("sha1", kKey, bytes(16), 1000, 16).hex() = bc85244a8c260593291fd8188be5a611, the cipher text
// from `openssl enc -aes-128-cbc -K bc85244a8c260593291fd8188be5a611 -iv 00000000000000000000000000000000 -base64 -A`
// over kVectorPlain.
constexpr const char* kVectorPlain =
    "p-20260314-0042☀0☀1☀0☀0☀0☀7☀7☀0☀1☀0☀0☀0☀0☀0☀0☀2☭0☭1☀639090772130000000☀639091296000000000";
constexpr const char* kVectorCipher =
    "wWSYFWfAepxljYK6tuxp39F088c3MabppL7NiP+De3XduikMum+KjTTalkI2iO35fpwbCrkFW42xA1xBl4yT5/5BAXwpnuHxvt2Gj/hc5JN6zOP1"
    "GtehYee2Bf6vZ1g05aj0sXvFA9SYUmxcQLTb1HDz5m0wPsw7Bu8ISrT2dRoX7O5if+LHuhZgiNhbYEmG";

TEST_F(DataManagerSaveTest, SaveFileMatchesAnIndependentCipher) {
  load();
  // A reference to the service's own record, so the assignments below change what saveNow()
  // writes.
  StorageData& record = data().StorageData();
  record = StorageData(engine::DateTime(639090772130000000));
  record.uniqID = "p-20260314-0042";
  record.isTutorComplete = true;
  record.sessionsCounter = 7;
  record.rateCounter = 7;
  record.ClientBonusCountInDay = std::vector<int32_t>{2, 0, 1};
  record.TimeResetClientGetBonus = engine::DateTime(639091296000000000);
  // If the plain text differed, the cipher text could not match either, so the test stops here and
  // points at the parser instead.
  ASSERT_EQ(Parser::Parse(record), kVectorPlain);

  saveNow();
  EXPECT_EQ(readFile(savePath()), kVectorCipher) << "one line of Base64: no byte-order mark, no line break";
}

TEST_F(DataManagerSaveTest, CrashBetweenWritingAndRenamingLosesNothing) {
  load();
  data().SetStorageUniqID("p-crash");
  data().StorageData().wheelSpinsCounter = 5;
  saveNow();
  // A copy, not a reference: it keeps the 5 spins that are on disk while the live record goes on
  // to 6.
  const StorageData saved = data().StorageData();

  // The next save dies after writing part of its temporary file, before the rename.
  data().StorageData().wheelSpinsCounter = 6;
  const std::string next = Utilites::Encrypt(Parser::Parse(data().StorageData()), kKey);
  writeFile(savePath().string() + ".tmp", next.substr(0, next.size() / 2));
  tolvex::GameClient::DestroyInstance();

  load();
  StorageData expected = saved;
  // Loading counts one more start in both counters, so the record read back is the saved one with
  // each counter raised once.
  tolvex::StorageData::IncreaseCounter(expected.sessionsCounter);
  tolvex::StorageData::IncreaseCounter(expected.rateCounter);
  EXPECT_EQ(data().StorageData(), expected) << "the last whole save";
  // The torn text sits in the .tmp file, which is not taken for the save, so nothing is set aside
  // as unreadable.
  EXPECT_FALSE(fs::exists(savePath().string() + ".unreadable-1"));

  saveNow();
  EXPECT_EQ(decipherSave(savePath()), expected);
  EXPECT_FALSE(fs::exists(savePath().string() + ".tmp")) << "the torn temporary file is replaced and renamed";
}

TEST_F(DataManagerSaveTest, FailedWriteKeepsTheOldSaveAndTriesAgain) {
  load();
  data().SetStorageUniqID("p-old");
  saveNow();
  const std::string before = readFile(savePath());

  // A plain file stands where the directory should be, so no file can be created below it.
  // savePath() is built from root and still names the old save.
  writeFile(root / "not-a-folder", "");
  engine::DataDirectory::Set((root / "not-a-folder").string());  // nothing can be written there
  data().SetStorageUniqID("p-new");
  data().NeedSaving(true);
  nextSaveTick();
  EXPECT_EQ(readFile(savePath()), before);
  EXPECT_TRUE(data().NeedSaving()) << "asked again for the next tick";

  engine::DataDirectory::Set((root / "data").string());
  // Saving is not asked for again here: the request that the failed write put back is enough for
  // this tick to write.
  nextSaveTick();
  EXPECT_EQ(decipherSave(savePath()).uniqID, "p-new");
  EXPECT_FALSE(data().NeedSaving());
}

TEST_F(DataManagerSaveTest, PausingOrClosingFinishesTheSavesUnderWay) {
  load();
  // Three saves are asked for with no flush between them, so the pause below must wait for the
  // writer, and the writer must finish with the newest record.
  for (const char* id : {"p-1", "p-2", "p-paused"}) {
    data().SetStorageUniqID(id);
    data().SaveStorageData();  // handed to the background writer
  }
  data().OnApplicationPause(true);
  EXPECT_EQ(decipherSave(savePath()).uniqID, "p-paused") << "the last save asked for is the one on disk";

  data().SetStorageUniqID("p-closed");
  data().SaveStorageData();
  tolvex::GameClient::DestroyInstance();
  EXPECT_EQ(decipherSave(savePath()).uniqID, "p-closed");
}

// The reset drops the player's id and progress; the start counters count the installation's starts, this one
// among them, so they stay.
TEST_F(DataManagerSaveTest, ResetStartsAFreshRecordAndSavesIt) {
  load();
  data().SetStorageUniqID("p-refused");
  data().StorageData().isTutorComplete = true;
  data().StorageData().wheelSpinsCounter = 3;
  data().StorageData().sessionsCounter = 4;
  data().StorageData().rateCounter = 17;
  saveNow();

  data().ResetStorageData();
  data().FlushSaves();
  // Built from the virtual clock's current time rather than kNow, because the frames in load()
  // have moved the clock on by half a second.
  StorageData fresh(eng->LocalNow());
  fresh.sessionsCounter = 4;
  fresh.rateCounter = 17;
  EXPECT_EQ(data().StorageData(), fresh);
  EXPECT_EQ(decipherSave(savePath()), fresh);

  fs::remove(savePath());
  data().ResetStorageData();
  data().FlushSaves();
  EXPECT_EQ(decipherSave(savePath()), fresh) << "also with no file to delete";
}

TEST_F(DataManagerSaveTest, ResetBeforeTheSaveIsReadDeletesItAndWritesNothing) {
  StorageData saved(datatest::kNow);
  saved.uniqID = "p-refused";
  writeFile(savePath(), Utilites::Encrypt(Parser::Parse(saved), kKey));
  // start() rather than load(): the services are up but no loading step has run, so the save is
  // still unread when the reset comes.
  start();
  data().ResetStorageData();
  data().FlushSaves();
  EXPECT_FALSE(fs::exists(savePath()));
  // Four frames of 0.125 s carry out both loading steps, which find no file and leave an empty
  // one.
  for (int i = 0; i < 4; ++i) frame(0.125);
  EXPECT_EQ(data().StorageData().uniqID, "");
  EXPECT_EQ(readFile(savePath()), "") << "read as a first start";
}

TEST_F(DataManagerSaveTest, WithoutAMessageKeyNothingIsWritten) {
  // SetUp has put the key in, so it is cleared before the services start.
  GameSettings::Current().messageKey.clear();
  StorageData saved(datatest::kNow);
  saved.uniqID = "p-plain";
  writeFile(savePath(), Parser::Parse(saved));
  load();
  EXPECT_EQ(data().StorageData().uniqID, "p-plain") << "a plain save needs no key";

  data().NeedSaving(true);
  nextSaveTick();
  saveNow();
  // Loading has raised the start counters in memory, so a file that still equals the old text
  // shows that neither the timer nor the direct call wrote.
  EXPECT_EQ(readFile(savePath()), Parser::Parse(saved)) << "refused, not written in the clear";

  // A save enciphered under a key this run lacks is set aside, never overwritten.
  const std::string enciphered = Utilites::Encrypt(Parser::Parse(saved), kKey);
  writeFile(savePath(), enciphered);
  restart();
  EXPECT_EQ(data().StorageData().uniqID, "");
  EXPECT_EQ(readFile(savePath().string() + ".unreadable-1"), enciphered);
}

TEST_F(DataManagerSaveTest, MessageKeyNeverReachesTheLog) {
  engine::LogCapture log;
  useFixture("garbage");
  load();
  data().SetStorageUniqID("p-log");
  data().NeedSaving(true);
  nextSaveTick();
  // This text deciphers properly but is no record, so the restart fails at a later point than with
  // the garbage fixture.
  writeFile(savePath(), Utilites::Encrypt("not a record", kKey));
  restart();
  data().ResetStorageData();
  data().FlushSaves();
  // Without a logged line the loop below would pass without checking anything.
  ASSERT_FALSE(log.Lines().empty());
  for (const std::string& line : log.Lines()) EXPECT_EQ(line.find(kKey), std::string::npos) << line;
}

}  // namespace
