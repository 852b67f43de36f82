// Included in the body of TvqDefaultDatabase: the membership services of companydb/membership/.
// Group types: 0 prospects, 1 customers, 2 supporters, 3 employees, 4 vendors, 7 grant
// beneficiaries, 11 members, 12 items.

// --- member group look-ups and item rights (member_groups.cpp). Each searches this object's
// group tables and leaves them on the rows it found; not found answers 0, '' or false. ---
String ORGetGroup(int32_t headId);
int32_t ORGetGroup(int32_t groupType, const String& groupId);  // the head's RecordId
int32_t ORGetGroupType(int32_t headId);                         // -1 when there is no head
bool ORGroupAllowMultiSelection(int32_t headId);
bool ORGroupIsSubScriptionGroup(int32_t headId);
bool IsORSubGroupForMemberGroups(int32_t lineId);
String ORGetSubGroup(int32_t lineId);
int32_t ORGetSubGroup(int32_t headId, const String& subGroup);  // the line's LineId
int32_t ORGroupsLineID(int32_t headId, const String& subGroup);
String ORGetSubGroupDesc(int32_t headId, const String& subGroup);
bool ORGroupsLinkExist(int32_t headId, int32_t lineId, const String& member);
bool ORGroupsHeadLinkExist(int32_t headId, const String& member);
// [group, sub-group] of the number's first link; both empty unless link, line and head are found.
std::array<String, 2> ReturnORGroupName(const String& number);
String ReturnORFirstSubGroupNameforMemberInGroup(int32_t groupType, const String& groupId,
                                                 const String& member);
bool ORMemberInGroup(int32_t groupType, const String& member, const String& subGroup,
                     const String& group);
bool ORMemberInGroup(int32_t groupType, const String& member, const String& group);
// Whether the member is in a sub-group of the head other than doNotCheckSubGroupId (-1: any).
bool OrGroupMemberExistsInGroup(int32_t headId, const String& member, int32_t doNotCheckSubGroupId);
bool OrMemberIsInManualActiveUnactiveGroup(const String& member);
// True, with errorText set, when a point-calculation rule uses the sub-group; else errorText
// stays as it was.
bool ORGroupIsInUseForPointCalcRules(int32_t lineId, String& errorText);
bool MemberIsInGeGroupLine(const String& memberNumber);
// Whether an item right (a general link of unit 21 to an active member group) lets the member
// buy the item; with a quantity above 0 also whether that many are on hand over all warehouses.
bool OrMemberCanBuyItem(const String& member, const String& item, int32_t quantity);
// The items the member may buy; null when there are none.
std::unique_ptr<StringList> OrMemberItemsList(const String& member);

// --- grant application acceptance (grant_applications.cpp). applicationObj is the bound
// record of an application head; dates are packed. ---
// The grant-rule manager of the member-organisation subsystem (grant_rule_manager.h): the one
// over the company's grant-rule tables unless a test sets a factory of its own.
using ORGrantRuleManagerFactory = std::function<std::unique_ptr<TORGrantRuleManager>()>;
void SetORGrantRuleManagerFactory(ORGrantRuleManagerFactory factory);
std::unique_ptr<TORGrantRuleManager> CreateORGrantRuleManager();
// False with errorText the one reason the application may not be accepted; warningText gets
// every warning found. Raises only for a member or (with the fund-membership check on) a fund
// that does not exist.
bool ORCanAcceptApplication(const ORApplicationHeadObject& applicationObj, String& errorText,
                            String& warningText);
// Whether the applicant is active in the application's fund; else warningText says not.
bool ORValidateMembershipRules(const ORApplicationHeadObject& applicationObj,
                               String& warningText);
// The date of the member's latest other application for the grant with the same total; 0 none.
int32_t GetLastORApplicationGrantDate(const String& memberNumber, const String& fundCode,
                                      const String& grant, double amount,
                                      int32_t ignoreRecordID);
bool ORApplication_MemberHasUnfinishedApplicationForFund(const String& member, int32_t status,
                                                         const String& fund, int32_t recID,
                                                         const String& contact);
// What the grant payment line (or else the posted one) of the application line paid; all 0
// and paidByUser empty without one.
void ORApplicationLinePaidAmounts(int32_t applicationLineID, double& grantAmount,
                                  double& paymentAmount, double& taxAmount,
                                  double& personalAllowanceAmount,
                                  double& unusedPersonalAllowance, double& membershipFee,
                                  String& paidByUser);
// A new application, with its lines, that reverses the one given, in one transaction; its
// RecordId, 0 when there is no such application.
int32_t ORCreateCreditApplication(int32_t applicationRecordId);

// --- member change logs (member_change_logs.cpp): links into the log groups of type 11 whose
// sub-groups are named after today's UTC date, and the member's career and membership rows. ---
// The managers of the member-organisation subsystem (member_history_managers.h), made on first
// use and kept with this object.
using ORMemberCareerHistoryManagerFactory =
    std::function<std::unique_ptr<TORMemberCareerHistoryManager>(TvqDefaultDatabase&)>;
using ORMembershipPeriodManagerFactory =
    std::function<std::unique_ptr<TORMembershipPeriodManager>(TvqDefaultDatabase&)>;
void SetORMemberCareerHistoryManagerFactory(ORMemberCareerHistoryManagerFactory factory);
void SetORMembershipPeriodManagerFactory(ORMembershipPeriodManagerFactory factory);
// The three group logs each write in one transaction; an empty log-group setting writes nothing.
void ORLoggMemberToGroupFromActiveUnactive(const String& number, bool wasBlocked,
                                           const String& description);
void ORLoggMemberToGroupFromSetup(const String& number, const String& subGroup,
                                  const String& membership, bool isNewMember,
                                  const String& newSubGroupDesc, const String& newMemberDesc);
void ORLoggMemberToGroup(int32_t groupType, const String& member, const String& group,
                         const String& subGroup, const String& groupDesc,
                         const String& subGroupDesc, const String& linkDesc, bool exclusive);
// What the career manager's SaveData answers; 0 when nothing needed saving or a later row is
// already there. No transaction of its own (nor has the membership log).
int32_t ORLoggMemberCareer(const String& number, const String& company, const String& workplace,
                           const String& jobTitleCode, int32_t dateFrom, int32_t dateTo,
                           double workPercentage, const String& membershipCompany,
                           const String& workPlaceDivision);
void ORLoggMemberMemberShip(const String& number, int32_t dateFrom, int32_t dateTo,
                            const String& membershipCompany);

// --- member group maintenance (member_group_maintenance.cpp). Group types as above; another
// type raises "Þekki ekki grouptegund <type>. Sjá OrAddMembersToGroup" where a number's
// existence must be checked. A yourDatabase other than this object gets table objects of its
// own for the call; its transaction is always yourDatabase's. ---
// Told once per number or record read, with the table just worked on and 1; may be empty.
using TOnRecordRead = std::function<void(TvqTable&, int32_t)>;
void OrGroupDelete(int32_t recordId);
// Every link of fromNumber, once more for toNumber.
void ORGroupLinkCopy(int32_t groupType, const String& fromNumber, const String& toNumber);
// The links (by RecordId) copied or moved into one sub-group; a number already there stays put.
void OrGroupLinkMoveFromOneToAnother(int32_t groupType, int32_t toHeadId, bool move,
                                     const std::vector<int32_t>& linkIds, int32_t toLineId);
// Customers (by RecordId) linked into one sub-group; no transaction of its own.
void OrMemberMoveToGroupLink(int32_t groupType, int32_t headId,
                             const std::vector<int32_t>& customerIds, int32_t lineId);
// Lines "number;description" (with a sub-group given) or "number;sub-group;description" (an
// empty sub-group: "IMPORT"). A number lands in one sub-group of a head that allows no
// multiple selection. Answers the links inserted; 0 for no list.
int32_t OrAddMembersToGroup(const StringList* list, int32_t groupType, bool checkExists,
                            const TOnRecordRead& onRecordRead, const String& subGroupDesc,
                            const String& groupDesc, const String& subGroup, const String& group);
int32_t OrAddMemberToGroup(int32_t groupType, const String& line, const String& subGroupDesc,
                           const String& groupDesc, const String& subGroup, const String& group);
// The customers (record types 1 and 2) of a company (empty: this one) into member group 11; state
// 0 the unblocked, 1 the blocked, else both. Another company must be one the user may use.
void ORAddMembersToGroupFromCompany(const String& company, const String& group,
                                    const String& subGroup, const String& groupDesc,
                                    const String& subGroupDesc, int32_t state,
                                    bool deleteAllInGroupFirst, const TOnRecordRead& sender);
// One number into an existing sub-group; no transaction of its own.
void OrAddNumberToGroup(const String& number, int32_t groupType, const String& description,
                        const String& subGroup, const String& group);
// The number's links in groups of the type, and those whose group is gone.
void DeleteORGroupLink(int32_t groupType, const String& number, TvqDatabase& yourDatabase,
                       bool deletingItem);
// The member's links in one group; a null yourDatabase is this object.
void DeleteORGroupLink(int32_t groupType, const String& groupId, const String& memberNumber,
                       TvqDatabase* yourDatabase);
void DeleteAllORGroupLink(int32_t groupType, const String& group, const String& subGroup);
// The member's own action-log rows (not those of its group links).
void ORDeleteGeActionLoggs(int32_t orMemberRecordId, TvqDatabase& yourDatabase);
