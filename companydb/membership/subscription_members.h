// Included in the body of TvqDefaultDatabase: the magazine subscriptions and the dues journals of
// companydb/membership/. Record objects answered are those of this object's shared tables,
// positioned on the row found, and valid until that table moves; null for none.

// --- subscriptions (or_subscriptions.cpp). Control number 20610 chooses billing by date (0) or
// by issue, read on every call; today is the UTC date. ---
// The packed date of the fee head's issue (its issue-date row), 0 when the fee head or the
// issue has none.
int32_t OrSubscriptionDateFromIssue(int32_t feeHeadRecordId, const String& issue);
int32_t OrSubscriptionDateFromIssue(const String& feeHeadNumber, const String& issue);
// An active member fee of the type and customer has an active link to a person whose
// AliasNumber is the subscriber. Issue billing judges the links by the type's own fee head.
bool OrSubscriptionExists(const String& typeID, const String& customerID,
                          const String& subscripberID);
// The subscriber (a person of type 10 by AliasNumber) has an active link of the type to an
// active member fee; false when the type has no fee head.
bool OrSubscriptionExists(const String& typeID, const String& subscripberID);
// The posted sales head that billed the member fee: through the customer's posted lines, else
// the customer's posted heads. orMemFeeHeadNumber is not consulted.
SOHeadObject* OrSubscriptionInvoice(int32_t oRMemberFeeRecordId, const String& orMemFeeHeadNumber,
                                    const String& customer);

// --- dues journals and their members (dues_journals.cpp) ---
// Makes or upgrades the journal member in one transaction: a customer row of another kind becomes
// a member (RecType 1); a missing one is made from the national registry, else as unknown.
void ORCreateMemberFromJournal(const String& number);
// Adds the customer (and the workplace, when given and new) copied by field name, in one
// transaction.
void ORCreateCustomerForJournal(ARCustomerObject& arCustObj, ARWorkPlaceObject* arWorkPlace);
// On file as a member; else, for open journals, in the registry or a valid id number.
bool ORMemberValidInOrJournal(const String& member, bool isPostedTable);
// The first failing check's message; empty when the date and voucher can be booked. Never raises.
String ORCheckBookingDateAndVoucher(int32_t bookingDate, const String& voucher,
                                    int32_t voucherTypeKey, int32_t voucherStringKey);
// The date itself when its period is open, else the first day of the next open period; raises
// when no period holds the date or none is open after it.
int32_t ORJournalDateForJournalBooking(int32_t journalDate);
// The member's latest dues-journal line, open or posted (index 7 of both line tables): the
// posted one only when its DateFrom is later; a posted line has LineType 1 in its buffer
// (nothing is written).
ORJournalLineObject* ORLastJournalLine(const String& member);
// The head of ORLastJournalLine's line, open or posted.
ORJournalHeadObject* ORLastJournalForMember(const String& member);
// The customer's latest journal head dated up to today; the open one when not older.
ORJournalHeadObject* ORLastJournalForCustomer(const String& customer);
// The last open head by RecordId, else the last posted one.
ORJournalHeadObject* ORLastCreatedJournal();
// A posted line of the member starts within the dates.
bool ORJournalLineForPeriod(const String& member, int32_t dateFrom, int32_t dateTo);
// The RecordId of the latest posted head of the customer, workplace and membership company
// dated up to the date; 0 when none.
int32_t OrHasOlderJournalALike(const String& customer, const String& workplaceId,
                               const String& membershipCompany, int32_t date);
// The membership company of the member's latest posted line starting up to the date: the line's
// own, else its posted head's; empty when none.
String GetORMembershipCompanyFromJournal(const String& member, int32_t applicationDate);
// The next special voucher number of the member organisation (control string 24886), stored
// under the row's waiting lock; empty when the row is missing.
String ORNextSpecialVoucherNumber();
