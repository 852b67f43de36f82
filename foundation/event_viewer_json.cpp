#include "foundation/event_viewer_json.h"

#include "foundation/random_texts.h"
#include "platform/datetime.h"
#include "platform/format.h"

namespace brennic {
namespace {

std::string Utf8(const String& text) { return ToUtf8(text); }

String CreatedDateTime() {
  const TDateTime now = CurrentClock().NowLocal();
  int year, month, day, hour, minute, second, msec;
  DecodeDate(now, year, month, day);
  DecodeTime(now, hour, minute, second, msec);
  return Format(u"%.4d-%.2d-%.2dT%.2d:%.2d:%.2d.%.3dZ",
                {year, month, day, hour, minute, second, msec});
}

void AddIfNotEmpty(nlohmann::ordered_json& object, const char* key, const String& value) {
  if (!value.empty()) object[key] = Utf8(value);
}

}  // namespace

nlohmann::ordered_json TEventViewerJSONHelper::CreateActionLogJsonObject(
    const IActionLogInfo& action, const ISystemLogInfo* system, const ICompanyLogInfo* company,
    const IUserLogInfo* user) {
  nlohmann::ordered_json o;
  o["Id"] = Utf8(NewGuidText());
  o["System"] = Utf8(system->GetSystemName());
  o["SystemId"] = Utf8(system->GetSystemId());
  o["Version"] = Utf8(system->GetVersion());
  o["ActionId"] = action.GetActionID();
  o["ActionDescription"] = Utf8(action.GetActionDescription());
  o["ModuleId"] = action.GetModuleID();
  o["ModuleName"] = Utf8(action.GetModuleDescription());
  o["UserId"] = Utf8(user->GetUserId());
  o["UserIdHash"] = Utf8(user->GetUserIdHash());
  o["LoginSessionID"] = Utf8(user->GetLoginSessionId());
  o["LicenceNumber"] = Utf8(company->GetLicenceNumber());
  o["CompanyId"] = Utf8(company->GetCompanyId());
  o["CompanyCode"] = Utf8(company->GetCompanyCode());
  o["CompanyName"] = Utf8(company->GetCompanyName());
  o["SystemPath"] = Utf8(system->GetSystemPath());
  o["MenuId"] = Utf8(user->GetMenuId());
  o["CreatedDateTime"] = Utf8(CreatedDateTime());
  return o;
}

nlohmann::ordered_json TEventViewerJSONHelper::CreateActivityLogJsonObject(
    const IActivityLogInfo& activity, const ISystemLogInfo* system, const ICompanyLogInfo* company,
    const IUserLogInfo* user) {
  nlohmann::ordered_json o = nlohmann::ordered_json::object();
  if (system != nullptr) {
    o["System"] = Utf8(system->GetSystemName());
    o["SystemId"] = Utf8(system->GetSystemId());
    o["DataPath"] = Utf8(system->GetDataPath());
    o["PSQL"] = {{"TaskId", system->GetTaskId()}, {"AgentId", system->GetAgentId()}};
  }
  if (user != nullptr) {
    AddIfNotEmpty(o, "UserId", user->GetUserId());
    AddIfNotEmpty(o, "UserIdHash", user->GetUserIdHash());
    AddIfNotEmpty(o, "SamAccountName", user->GetSamAccountName());
  }
  AddIfNotEmpty(o, "Description", activity.GetDescription());
  AddIfNotEmpty(o, "Message", activity.GetMessage());
  AddIfNotEmpty(o, "TrackingId", activity.GetTrackingId());
  if (company != nullptr) {
    AddIfNotEmpty(o, "CompanyId", company->GetCompanyId());
    AddIfNotEmpty(o, "CompanyCode", company->GetCompanyCode());
    AddIfNotEmpty(o, "CompanyName", company->GetCompanyName());
  }
  return o;
}

}  // namespace brennic
