/*
 * Checks how the logger manager turns calls into JSON records or plain messages and hands them to
 * the logger attached for that kind. Facts about system, company and user come through three
 * interfaces; an action record is held back until all three are present, while an activity record
 * can go without the user. Fakes supply fixed facts and a recording logger keeps the messages,
 * which the tests parse again. The last tests follow dialogs to the trace sink and a text through
 * a chain of loggers.
 */
#include "foundation/logger_manager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "foundation/message_dialogs.h"
#include "foundation/multi_logger.h"
#include "platform/exception.h"
#include "platform/trace.h"
#include "support/pinned_clock.h"

namespace brennic {
namespace {

// Holds shared pointers, so the messages can be examined after the manager has let go of them.
struct RecordingLogger : ILogger {
  void Log(const std::shared_ptr<ILogMessage>& message) override { messages.push_back(message); }
  std::vector<std::shared_ptr<ILogMessage>> messages;
};

struct System : ISystemLogInfo {
  String GetSystemId() const override { return u"SYS-1"; }
  String GetSystemName() const override { return u"Kerfi"; }
  String GetVersion() const override { return u"1.0.0.7"; }
  String GetSystemPath() const override { return u"/opt/kerfi/"; }
  String GetDataPath() const override { return u"/gogn/"; }
  int32_t GetTaskId() const override { return 12; }
  int32_t GetAgentId() const override { return 34; }
};

// The empty code shows how the records differ: the action record keeps CompanyCode as an empty
// string, the activity record has no such key.
struct Company : ICompanyLogInfo {
  String GetCompanyId() const override { return u"C7"; }
  String GetCompanyCode() const override { return u""; }
  String GetCompanyName() const override { return u"Fyrirtæki hf."; }
  String GetLicenceNumber() const override { return u"L-99"; }
};

// The empty account name must leave no SamAccountName key in an activity record.
struct User : IUserLogInfo {
  String GetUserId() const override { return u"jon"; }
  String GetUserIdHash() const override { return u"abc"; }
  String GetMenuId() const override { return u"M1"; }
  String GetLoginSessionId() const override { return u"S1"; }
  String GetSamAccountName() const override { return u""; }
};

// The ordered JSON type keeps keys as they stand in the text; the default type sorts them, and the
// checks of key order would then prove nothing.
nlohmann::ordered_json Parsed(const std::shared_ptr<ILogMessage>& message) {
  return nlohmann::ordered_json::parse(ToUtf8(message->GetMessage()));
}

std::vector<std::string> KeysOf(const nlohmann::ordered_json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

TEST(LoggerManager, ActionRecordNeedsTheLoggerAndAllThreeInformations) {
  // The 89 milliseconds must come out with three digits, as 089 in CreatedDateTime.
  test_support::PinnedClock clock(EncodeDate(2026, 3, 4) + EncodeTime(5, 6, 7, 89));
  auto logger = std::make_shared<RecordingLogger>();
  TLoggerManager manager;
  manager.SetActionLogger(logger);
  manager.InitSystemLogInfo(std::make_shared<System>());
  manager.InitCompanyLogInfo(std::make_shared<Company>());
  manager.LogEnterAction(5, u"Reikningar", 0x14000, u"Sölukerfi");
  EXPECT_TRUE(logger->messages.empty()) << "sent without user information";

  manager.InitUserLogInfo(std::make_shared<User>());
  manager.LogEnterAction(5, u"Reikningar", 0x14000, u"Sölukerfi");
  // One message, not two: the call made without user information was dropped, not kept for later.
  ASSERT_EQ(logger->messages.size(), 1u);
  const auto& message = logger->messages[0];
  EXPECT_EQ(message->GetMessageType(), _LogMessageInformation);
  EXPECT_EQ(message->GetEventID(), 1000);
  EXPECT_EQ(message->GetCategory(), 0);
  const nlohmann::ordered_json record = Parsed(message);
  // dump() without an indent writes no spaces between tokens, so equal texts mean that the record
  // was written compactly.
  EXPECT_EQ(ToUtf8(message->GetMessage()), record.dump()) << "not compact";
  const std::vector<std::string> order = {"Id",         "System",         "SystemId",
                                          "Version",    "ActionId",       "ActionDescription",
                                          "ModuleId",   "ModuleName",     "UserId",
                                          "UserIdHash", "LoginSessionID", "LicenceNumber",
                                          "CompanyId",  "CompanyCode",    "CompanyName",
                                          "SystemPath", "MenuId",         "CreatedDateTime"};
  EXPECT_EQ(KeysOf(record), order);
  // 36 is the length of a GUID in text form without braces: 32 hex digits and four hyphens.
  EXPECT_EQ(record["Id"].get<std::string>().size(), 36u);
  EXPECT_EQ(record["ActionId"], 5);
  // 0x14000 does not fit in 16 bits; a narrower field would give 0x4000.
  EXPECT_EQ(record["ModuleId"], 0x14000);
  EXPECT_EQ(record["ModuleName"], "Sölukerfi");
  EXPECT_EQ(record["CompanyCode"], "");
  EXPECT_EQ(record["CreatedDateTime"], "2026-03-04T05:06:07.089Z");
}

TEST(LoggerManager, ActivityRecordLeavesOutMissingGroupsAndEmptyTexts) {
  auto logger = std::make_shared<RecordingLogger>();
  // The second argument is the logger that activity records go to; the other two stay unattached.
  TLoggerManager manager(nullptr, logger, nullptr);
  manager.InitSystemLogInfo(std::make_shared<System>());
  manager.LogActivity(u"Lýsing", u"Skilaboð", _LogMessageWarning, 7, 3, u"T-1");
  EXPECT_TRUE(logger->messages.empty()) << "sent without company information";

  manager.InitCompanyLogInfo(std::make_shared<Company>());
  manager.LogActivity(u"Lýsing", u"Skilaboð", _LogMessageWarning, 7, 3, u"");
  ASSERT_EQ(logger->messages.size(), 1u);
  EXPECT_EQ(logger->messages[0]->GetMessageType(), _LogMessageWarning);
  EXPECT_EQ(logger->messages[0]->GetEventID(), 7);
  EXPECT_EQ(logger->messages[0]->GetCategory(), 3);
  const nlohmann::ordered_json record = Parsed(logger->messages[0]);
  // No user information is attached yet, so there are no user keys, and the empty last argument
  // leaves no TrackingId.
  const std::vector<std::string> keys = {"System",      "SystemId", "DataPath",  "PSQL",
                                         "Description", "Message",  "CompanyId", "CompanyName"};
  EXPECT_EQ(KeysOf(record), keys);
  // The task and agent numbers are nested in an object of their own, not placed beside the other
  // keys.
  EXPECT_EQ(record["PSQL"], nlohmann::ordered_json({{"TaskId", 12}, {"AgentId", 34}}));

  manager.InitUserLogInfo(std::make_shared<User>());
  manager.LogActivity(u"d", u"m", _LogMessageError, 1, 0, u"T-2");
  const nlohmann::ordered_json withUser = Parsed(logger->messages.back());
  EXPECT_EQ(withUser["UserId"], "jon");
  EXPECT_FALSE(withUser.contains("SamAccountName"));
  EXPECT_EQ(withUser["TrackingId"], "T-2");
}

TEST(LoggerManager, EventViewerMessagesAndTracesNeedTheirLogger) {
  TLoggerManager manager;
  manager.LogEventViewerMessage(u"x", _LogMessageError, 1, 2);  // nothing attached: no effect
  manager.LogWarning(u"x");
  auto logger = std::make_shared<RecordingLogger>();
  manager.SetEventViewerLogger(logger);
  manager.LogEventViewerMessage(u"Villa", _LogMessageError, 9, 4);
  ASSERT_EQ(logger->messages.size(), 1u);
  // The text arrives as it was given, with no JSON around it.
  EXPECT_EQ(logger->messages[0]->GetMessage(), u"Villa");
  EXPECT_EQ(logger->messages[0]->GetEventID(), 9);
  EXPECT_EQ(logger->messages[0]->GetCategory(), 4);
}

// Registers itself as the global sink for its own lifetime, so the sink does not point to a
// destroyed object after the test.
class CapturedTrace : public TraceSink {
 public:
  CapturedTrace() { SetTraceSink(this); }
  ~CapturedTrace() override { SetTraceSink(nullptr); }
  void Trace(TraceLevel level, const String& text) override { lines.emplace_back(level, text); }
  std::vector<std::pair<TraceLevel, String>> lines;
};

TEST(LoggerManager, RaisedDialogsReachTheTraceSinkThroughTheFacade) {
  CapturedTrace trace;
  // With this flag a dialog call throws instead of showing, yet its text must have reached the
  // sink before the exception leaves. The flag is global and has to be cleared before other tests
  // open dialogs.
  RaiseDialogErrors = true;
  EXPECT_THROW(ShowWarning(u"Varúð"), Exception);
  EXPECT_THROW(ErrorDialog(u"Villa"), Exception);
  EXPECT_THROW(InformationDialog(u"Til upplýsingar"), Exception);
  RaiseDialogErrors = false;
  const std::vector<std::pair<TraceLevel, String>> expected = {
      {TraceLevel::Warning, u"Varúð"},
      {TraceLevel::Warning, u"Villa"},  // the dialog's caller is told: no failure of the run
      {TraceLevel::Message, u"Til upplýsingar"}};
  EXPECT_EQ(trace.lines, expected);
}

// The loggers share one output list, which makes the order of calls between them visible.
struct TextLogger : ITextLogger {
  explicit TextLogger(std::vector<String>& out, String name, bool fails = false)
      : out(out), name(std::move(name)), fails(fails) {}
  void Log(const String& text) override {
    // Recorded before the throw, so the failing logger's own entry still appears in the list.
    out.push_back(name + u":" + text);
    if (fails) throw std::runtime_error("logger down");
  }
  std::vector<String>& out;
  String name;
  bool fails;
};

TEST(MultiLogger, PassesTheTextInOrderUntilALoggerFails) {
  std::vector<String> out;
  TMultiLogger empty;
  empty.Log(u"ignored");
  TMultiLogger multi;
  auto a = std::make_shared<TextLogger>(out, u"a");
  multi.AddLogger(a);
  // Adding the same logger twice is allowed, and it then receives the text twice.
  multi.AddLogger(a);
  multi.AddLogger(std::make_shared<TextLogger>(out, u"b", true));
  multi.AddLogger(std::make_shared<TextLogger>(out, u"c"));
  // The exception passes through to the caller, and logger c, added after the failing one, is not
  // reached.
  EXPECT_THROW(multi.Log(u"t"), std::runtime_error);
  EXPECT_EQ(out, (std::vector<String>{u"a:t", u"a:t", u"b:t"}));
}

}  // namespace
}  // namespace brennic
