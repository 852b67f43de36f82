// A user of the installation handed out by the company database: a copy of one Users row behind
// the IBaseUser interface, held by shared ownership.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/text.h"
#include "records/values/generated/value_objects.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

class TvqTable;

using TUserSessionId = std::array<uint8_t, 16>;

class IUserGroup {
 public:
  virtual ~IUserGroup() = default;
};

class IUserRole {
 public:
  virtual ~IUserRole() = default;
};

using UserGroupList = std::vector<std::shared_ptr<IUserGroup>>;
using UserRoleList = std::vector<std::shared_ptr<IUserRole>>;

// The operations in their fixed order.
class IBaseUser {
 public:
  static constexpr std::u16string_view kInterfaceId = u"{903E13EC-6972-4B25-AC95-9D5D390F1EC4}";

  virtual ~IBaseUser() = default;
  virtual int32_t GetRecordId() const = 0;
  virtual void SetRecordId(int32_t value) = 0;
  // Null: the company database never fills the lists.
  virtual const UserGroupList* GetUserGroups() const = 0;
  virtual const UserRoleList* GetUserRoles() const = 0;
  virtual TUserSessionId GetSessionId() const = 0;
  // The user id under another name: reading and writing it is reading and writing UserId.
  virtual String GetUserName() const = 0;
  virtual void SetUserName(const String& value) = 0;
  // The stored flag, or IsAdmin.
  virtual bool GetHasAdminRights() const = 0;
  virtual void SetHasAdminRights(bool value) = 0;
  // The user id is "Admin", letter case ignored.
  virtual bool GetIsAdmin() const = 0;
  virtual String GetUserId() const = 0;
  virtual void SetUserId(const String& value) = 0;
  virtual int32_t GetUserRecId() const = 0;  // RecordId
  virtual bool GetIsActive() const = 0;      // not Closed
  virtual void SetIsActive(bool value) = 0;
  virtual String GetLanguageCode() const = 0;
  virtual void SetLanguageCode(const String& value) = 0;
  // Always the first type, whatever was stored.
  virtual TComboBox_GeneralUserType GetUserType() const = 0;
  virtual void SetUserType(TComboBox_GeneralUserType value) = 0;
  virtual String GetUserExternalId() const = 0;
  virtual void SetUserExternalId(const String& value) = 0;
  virtual String GetName() const = 0;
  virtual void SetName(const String& value) = 0;
  virtual void SetSessionId(const TUserSessionId& value) = 0;
};

class TvqUser : public UserValueObject, public IBaseUser {
 public:
  // A user filled from the current row of a Users table.
  static std::shared_ptr<IBaseUser> FromRow(TvqTable& users);

  int32_t GetRecordId() const override { return RecordId; }
  void SetRecordId(int32_t value) override { RecordId = value; }
  const UserGroupList* GetUserGroups() const override { return fUserGroups.get(); }
  const UserRoleList* GetUserRoles() const override { return fUserRoles.get(); }
  TUserSessionId GetSessionId() const override { return fSessionId; }
  String GetUserName() const override { return UserId; }
  void SetUserName(const String& value) override { UserId = value; }
  bool GetHasAdminRights() const override { return HasAdminRights || GetIsAdmin(); }
  void SetHasAdminRights(bool value) override { HasAdminRights = value; }
  bool GetIsAdmin() const override;
  String GetUserId() const override { return UserId; }
  void SetUserId(const String& value) override { UserId = value; }
  int32_t GetUserRecId() const override { return RecordId; }
  bool GetIsActive() const override { return !Closed; }
  void SetIsActive(bool value) override { Closed = !value; }
  String GetLanguageCode() const override { return LanguageCode; }
  void SetLanguageCode(const String& value) override { LanguageCode = value; }
  TComboBox_GeneralUserType GetUserType() const override {
    return TComboBox_GeneralUserType::_cbVQUser;
  }
  void SetUserType(TComboBox_GeneralUserType value) override {
    UserType = static_cast<int32_t>(value);
  }
  String GetUserExternalId() const override { return UserExternalId; }
  void SetUserExternalId(const String& value) override { UserExternalId = value; }
  String GetName() const override { return Name; }
  void SetName(const String& value) override { Name = value; }
  void SetSessionId(const TUserSessionId& value) override { fSessionId = value; }

 private:
  std::unique_ptr<UserGroupList> fUserGroups;
  std::unique_ptr<UserRoleList> fUserRoles;
  TUserSessionId fSessionId{};
};

}  // namespace brennic
