// What the logging facade hands to the loggers a host plugs in, and the small objects it builds.
// Interfaces are shared (reference-counted): the facade keeps what a setter gave it.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>

#include "platform/text.h"

namespace brennic {

class TvqDatabase;
class TvqTable;

enum TLogMessageType : uint8_t {
  _LogMessageSuccess = 0,
  _LogMessageInformation = 1,
  _LogMessageError = 2,
  _LogMessageWarning = 3,
};
enum TDebugLoggerMethodType : uint8_t { _AnyMethod = 0, _DBReadMethod = 1 };
enum TDebugLoggerMessageType : uint8_t { _AnyMessage = 0, _DBReadMessage = 1 };

class ILogMessage {
 public:
  virtual ~ILogMessage() = default;
  virtual String GetMessage() const = 0;
  virtual TLogMessageType GetMessageType() const = 0;
  virtual int16_t GetEventID() const = 0;
  virtual int32_t GetCategory() const = 0;
};

class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual void Log(const std::shared_ptr<ILogMessage>& message) = 0;
};

class ISystemLogInfo {
 public:
  virtual ~ISystemLogInfo() = default;
  virtual String GetSystemId() const = 0;
  virtual String GetSystemName() const = 0;
  virtual String GetVersion() const = 0;
  virtual String GetSystemPath() const = 0;
  virtual String GetDataPath() const = 0;
  virtual int32_t GetTaskId() const = 0;
  virtual int32_t GetAgentId() const = 0;
};

class ICompanyLogInfo {
 public:
  virtual ~ICompanyLogInfo() = default;
  virtual String GetCompanyId() const = 0;
  virtual String GetCompanyCode() const = 0;
  virtual String GetCompanyName() const = 0;
  virtual String GetLicenceNumber() const = 0;
};

class IUserLogInfo {
 public:
  virtual ~IUserLogInfo() = default;
  virtual String GetUserId() const = 0;
  virtual String GetUserIdHash() const = 0;
  virtual String GetMenuId() const = 0;
  virtual String GetLoginSessionId() const = 0;
  virtual String GetSamAccountName() const = 0;
};

class IActionLogInfo {
 public:
  virtual ~IActionLogInfo() = default;
  virtual int32_t GetActionID() const = 0;
  virtual String GetActionDescription() const = 0;
  virtual int32_t GetModuleID() const = 0;
  virtual String GetModuleDescription() const = 0;
};

class IActivityLogInfo {
 public:
  virtual ~IActivityLogInfo() = default;
  virtual String GetMessage() const = 0;
  virtual String GetDescription() const = 0;
  virtual String GetTrackingId() const = 0;
  virtual TLogMessageType GetMessageType() const = 0;
  virtual int16_t GetEventId() const = 0;
  virtual int32_t GetCategory() const = 0;
};

// One member per trace forwarder of TLoggerManager, with the same arguments.
class IDebugLogger {
 public:
  virtual ~IDebugLogger() = default;
  virtual void LogEnterProcess(const String& processName) = 0;
  virtual void LogLeaveProcess(const String& processName) = 0;
  virtual void LogEnterThread(const String& threadName) = 0;
  virtual void LogLeaveThread(const String& threadName) = 0;
  virtual void LogEnterMethod(const void* object, const String& methodName,
                              TDebugLoggerMethodType type) = 0;
  virtual void LogEnterMethod(const String& methodName, TDebugLoggerMethodType type) = 0;
  virtual void LogLeaveMethod(const void* object, const String& methodName,
                              TDebugLoggerMethodType type) = 0;
  virtual void LogLeaveMethod(const String& methodName, TDebugLoggerMethodType type) = 0;
  virtual void LogMessage(const String& message, TDebugLoggerMessageType type) = 0;
  virtual void LogError(const String& title) = 0;
  virtual void LogWarning(const String& title) = 0;
  virtual void LogColored(uint32_t color, const String& message, TDebugLoggerMessageType type) = 0;
  virtual void LogException(const String& title) = 0;
  virtual void LogException(const std::exception& error, const String& title) = 0;
  virtual void LogStartTransaction(const TvqDatabase* database) = 0;
  virtual void LogCommitTransaction(const TvqDatabase* database) = 0;
  virtual void LogRollbackTransaction(const TvqDatabase* database) = 0;
  virtual void LogOpenTable(const TvqTable* table) = 0;
  virtual void LogCloseTable(const TvqTable* table) = 0;
  virtual void LogLock(const TvqTable* table, const String& lockKey) = 0;
  virtual void LogUnLock(const TvqTable* table, const String& lockKey) = 0;
};

class TLogMessage : public ILogMessage {
 public:
  TLogMessage(String message, TLogMessageType type, int16_t eventId, int32_t category)
      : fMessage(std::move(message)), fMessageType(type), fEventID(eventId), fCategory(category) {}
  String GetMessage() const override { return fMessage; }
  TLogMessageType GetMessageType() const override { return fMessageType; }
  int16_t GetEventID() const override { return fEventID; }
  int32_t GetCategory() const override { return fCategory; }

 private:
  String fMessage;
  TLogMessageType fMessageType;
  int16_t fEventID;
  int32_t fCategory;
};

class TActionLogInfo : public IActionLogInfo {
 public:
  TActionLogInfo(int32_t actionId, String actionDescription, int32_t moduleId,
                 String moduleDescription)
      : fActionID(actionId),
        fActionDescription(std::move(actionDescription)),
        fModuleID(moduleId),
        fModuleDescription(std::move(moduleDescription)) {}
  int32_t GetActionID() const override { return fActionID; }
  String GetActionDescription() const override { return fActionDescription; }
  int32_t GetModuleID() const override { return fModuleID; }
  String GetModuleDescription() const override { return fModuleDescription; }

 private:
  int32_t fActionID;
  String fActionDescription;
  int32_t fModuleID;
  String fModuleDescription;
};

class TActivityLogInfo : public IActivityLogInfo {
 public:
  TActivityLogInfo(String description, String message, TLogMessageType type, int16_t eventId,
                   int32_t category, String trackingId)
      : fMessage(std::move(message)),
        fDescription(std::move(description)),
        fTrackingId(std::move(trackingId)),
        fMessageType(type),
        fCategory(category),
        fEventID(eventId) {}
  String GetMessage() const override { return fMessage; }
  String GetDescription() const override { return fDescription; }
  String GetTrackingId() const override { return fTrackingId; }
  TLogMessageType GetMessageType() const override { return fMessageType; }
  int16_t GetEventId() const override { return fEventID; }
  int32_t GetCategory() const override { return fCategory; }

 private:
  String fMessage;
  String fDescription;
  String fTrackingId;
  TLogMessageType fMessageType;
  int32_t fCategory;
  int16_t fEventID;
};

}  // namespace brennic
