// The installation's user companies, user groups with their members, rights rows and API keys.
// Their validation, cascades and new-record defaults come with the user administration.
#pragma once

#include "db/table/table.h"
#include "records/base_tables/system_base_tables.h"

namespace brennic {

class UserApiKeysKeysObject;
class UserGroupHeadObject;
class UserGroupLineObject;
class UserRightsObject;

// USERCOMP.DAT: per user and company, the menu and the defaults of that company.
class TTableUserCompany : public TBaseTableUserCompany {
 protected:
  String ClassName() const override { return u"_TTableUserCompany"; }
};

// USGRHEAD.DAT: index 0 RecordId, 1 UserGroupId.
class TTableUserGroupHead : public TvqTable {
 public:
  TTableUserGroupHead();
  UserGroupHeadObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableUserGroupHead"; }

 private:
  UserGroupHeadObject* fObj = nullptr;
};

// USGRLINE.DAT: index 0 HeadId, 1 (HeadId, UserId), 2 UserId.
class TTableUserGroupLine : public TvqTable {
 public:
  TTableUserGroupLine();
  UserGroupLineObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableUserGroupLine"; }

 private:
  UserGroupLineObject* fObj = nullptr;
};

// USRIGHTS.DAT: index 1 (RightsId, RightLevel, RightType, TableId, FieldOffset), index 2 the
// same with ActionId last.
class TTableUserRights : public TvqTable {
 public:
  TTableUserRights();
  UserRightsObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableUserRights"; }

 private:
  UserRightsObject* fObj = nullptr;
};

// UAPIKEYS.DAT: index 1 UserId, index 3 ApiKey.
class TTableUserApiKeys : public TvqTable {
 public:
  TTableUserApiKeys();
  UserApiKeysKeysObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableUserApiKeys"; }

 private:
  UserApiKeysKeysObject* fObj = nullptr;
};

}  // namespace brennic
