// What the messages say when a create or a write meets a redo log the record manager will not
// finish (or an entry of its folder named like one): the create of a staging copy or of a file
// from another's layout, and a write to a file that was open before the log came. Each names the
// log and the file, says what is wrong and what mends it.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "db/database.h"
#include "db/record_manager_calls.h"
#include "engine/engine_codes.h"
#include "engine/redo_log.h"
#include "platform/filesystem.h"
#include "support/raised_message.h"
#include "tables/ge/file_from_layout.h"
#include "upgrade/plain_sync_table.h"
#include "upgrade/sync_fixture.h"

namespace brennic::test {
namespace {

// The call that meets what was planted.
enum class MetBy {
  kCopyCreate,    // TPlainSyncTable::CreateEmptyCopy into the planted folder
  kLayoutCreate,  // CreateFileFromLayout into the planted folder
  kWrite,         // an insert into TARGET.DAT of the planted folder, open before the planting
};

// What is planted in the ".brennic" folder of the folder the call meets.
enum class Planted {
  kLogOfAnotherFolder,  // a committed log naming a file of another folder
  kEntryNoFile,         // a folder named like a committed log
  kUnknownStanding,     // a prepared part whose commit point's folder cannot be looked in
};

class PendingRedoMessages : public SyncTest {
 protected:
  // A log of these files as a commit writes it, its entries left out: what is met first in each
  // case needs none.
  static std::vector<engine::RedoFile> FilesAt(const std::vector<String>& paths) {
    std::vector<engine::RedoFile> files(paths.size());
    for (size_t i = 0; i < paths.size(); ++i) files[i].path = NativePath(paths[i]);
    return files;
  }

  void SetUp() override {
    MakeTable(Company(), u"SOURCE.DAT", SampleLayout({{IdSegment()}}), SampleRecords(3));
    ForceDirectories(Other());
    MakeTable(Other(), u"OTHER.DAT", SampleLayout({{IdSegment()}}));
  }
  String Other() const { return dir.File(u"OTHER/"); }

  // Plants what into folder's engine folder; the path of what was planted, and in named the
  // file or folder its refusal is to name.
  std::string Plant(Planted what, const String& folder, std::string& named) {
    const std::string engineFolder = NativePath(folder) + ".brennic";
    ::mkdir(engineFolder.c_str(), 0755);
    engine::RedoLog log;
    log.transactionId = ++fTransaction;
    if (what == Planted::kUnknownStanding) {
      // The first folder in byte order holds the commit point; "A..." comes before the others.
      const String first = dir.File(u"A" + FromUtf8(std::to_string(fTransaction)) + u"/");
      ForceDirectories(first);
      MakeTable(first, u"FIRST.DAT", SampleLayout({{IdSegment()}}));
      log.files = FilesAt({first + u"FIRST.DAT", folder + u"TARGET.DAT"});
      const std::vector<std::string> written = engine::WriteRedoLog(log);
      EXPECT_EQ(written.size(), 2u);
      // No commit point to be found, and no telling whether there is none: its folder's engine
      // folder is a file.
      const std::string firstEngine = NativePath(first) + ".brennic";
      EXPECT_EQ(::unlink(written.back().c_str()), 0);
      EXPECT_EQ(::rename(firstEngine.c_str(), (firstEngine + "-away").c_str()), 0);
      const int fd = ::open(firstEngine.c_str(), O_CREAT | O_WRONLY, 0644);
      EXPECT_GE(fd, 0);
      ::close(fd);
      named = log.files[1].path;
      return written.front();
    }
    log.files = FilesAt({Other() + u"OTHER.DAT"});
    const std::vector<std::string> written = engine::WriteRedoLog(log);
    EXPECT_EQ(written.size(), 1u);
    const std::string planted = engineFolder + written[0].substr(written[0].rfind('/'));
    EXPECT_EQ(::rename(written[0].c_str(), planted.c_str()), 0);
    named = log.files[0].path;
    if (what == Planted::kEntryNoFile) {
      EXPECT_EQ(::unlink(planted.c_str()), 0);
      EXPECT_EQ(::mkdir(planted.c_str(), 0755), 0);
      named = NativePath(folder);
    }
    return planted;
  }

  int64_t fTransaction = 0x5100;
};

// A stat call that answers the layout of the file at path.
StatCall StatOf(const String& path) {
  return [path](uint8_t* data, uint32_t& length) {
    KeyBufferType key;
    if (!PutFileName(key, path)) return engine::kStatusInvalidFileName;
    TPositionBlock block;
    TTableClientID client = GlobalClientId();
    uint8_t openData[255] = {};
    uint32_t openLength = 0;
    int16_t status =
        CallBtrieve(engine::kOpOpen, block.bytes, openData, openLength, key.bytes, 0, client);
    if (status != 0) return status;
    status = CallBtrieve(engine::kOpStat, block.bytes, data, length, key.bytes, 0, client);
    uint32_t none = 0;
    CallBtrieve(engine::kOpClose, block.bytes, openData, none, key.bytes, 0, client);
    return status;
  };
}

TEST_F(PendingRedoMessages, EachNamesTheLogAndTheFileWhatIsWrongAndWhatMendsIt) {
  struct Case {
    const char* name;
    MetBy met;
    Planted planted;
    // What the message says, each in full: "{log}" stands for the planted path, "{file}" for the
    // file or folder its refusal names, "{target}" for the file the call was to make or write.
    std::vector<std::string> says;
    std::vector<std::string> never;
  };
  const std::string kOutsideRemedy =
      "otherwise move the log out of the folder, which gives its transaction up (the file it "
      "names stays as it is), and run again.";
  const std::string kNoFile =
      "The entry \"{log}\" is named like a redo log but is no file. The files of \"{file}\" are "
      "not opened while it is there: move it out of the folder and run again.";
  const Case cases[] = {
      {"a staging copy's create meets a log naming a file of another folder",
       MetBy::kCopyCreate,
       Planted::kLogOfAnotherFolder,
       {"Create error 2 in table \"{target}\": The redo log \"{log}\" of a committed transaction "
        "was not finished in \"{file}\": it names a file outside its folder or a link.",
        kOutsideRemedy},
       {"put the file named back in the folder"}},
      {"a create from a layout meets an entry named like a log that is no file",
       MetBy::kLayoutCreate,
       Planted::kEntryNoFile,
       {"Status error 2 creating \"{target}\": " + kNoFile},
       {"of a committed transaction"}},
      {"a write to a file open before the log came meets a log naming a file of another folder",
       MetBy::kWrite,
       Planted::kLogOfAnotherFolder,
       {"Insert error 2 in table \"{target}\": The redo log \"{log}\" of a committed transaction "
        "was not finished in \"{file}\": it names a file outside its folder or a link.",
        kOutsideRemedy},
       {"put the file named back in the folder"}},
      {"a write meets an entry named like a log that is no file",
       MetBy::kWrite,
       Planted::kEntryNoFile,
       {"Insert error 2 in table \"{target}\": " + kNoFile},
       {"of a committed transaction"}},
      {"a write meets a prepared part of which it cannot be told whether it committed",
       MetBy::kWrite,
       Planted::kUnknownStanding,
       {"Insert error 2 in table \"{target}\": The redo log \"{log}\" of a committed transaction "
        "was not finished in \"{file}\": whether the transaction committed cannot be told (the "
        "log of its first folder, in ",
        ", cannot be looked at). No file of the folder is opened until it is finished: check the "
        "disk and run again; the log stays until then."},
       {}},
  };
  int folders = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const String folder = Company() + u"C" + FromUtf8(std::to_string(++folders)) + u"/";
    ForceDirectories(folder);
    const String target = folder + u"TARGET.DAT";
    std::string log, named;
    TvqDatabase db;
    db.SetTableDefPath(Templates());
    db.SetConnected(true);
    String message;
    {
      std::unique_ptr<TPlainSyncTable> source = NewPlainSyncTable(db, Company(), u"SOURCE.DAT");
      source->Open();
      std::unique_ptr<TPlainSyncTable> written;
      if (c.met == MetBy::kWrite) {
        MakeTable(folder, u"TARGET.DAT", SampleLayout({{IdSegment()}}));
        written = NewPlainSyncTable(db, folder, u"TARGET.DAT");
        written->Open();
      }
      log = Plant(c.planted, folder, named);
      message = RaisedMessage([&] {
        switch (c.met) {
          case MetBy::kCopyCreate:
            source->CreateEmptyCopy(target);
            break;
          case MetBy::kLayoutCreate:
            CreateFileFromLayout(StatOf(Company() + u"SOURCE.DAT"), target, GlobalClientId());
            break;
          case MetBy::kWrite:
            written->Insert();
            std::memcpy(written->ActiveBuffer(), SampleRecords(1)[0].data(),
                        SampleRecords(1)[0].size());
            written->Post();
            break;
        }
      });
    }
    db.SetConnected(false);
    const std::string text = ToUtf8(message);
    for (std::string expected : c.says) {
      for (const auto& [mark, value] : {std::pair<std::string, std::string>{"{log}", log},
                                        {"{file}", named},
                                        {"{target}", ToUtf8(target)}}) {
        for (size_t at; (at = expected.find(mark)) != std::string::npos;) {
          expected.replace(at, mark.size(), value);
        }
      }
      EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n\nin\n\n" << text;
    }
    for (const std::string& old : c.never) {
      EXPECT_EQ(text.find(old), std::string::npos) << old << "\n\nin\n\n" << text;
    }
  }
}

}  // namespace
}  // namespace brennic::test
