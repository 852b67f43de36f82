// Included in the body of TvqDefaultDatabase: the fund, career and other member services of
// companydb/membership/. Record objects answered are those of this object's table objects,
// positioned on the row found; null for none.

// --- dues funds, careers and workplaces of members (funds_careers.cpp) ---
// The fund code of slot index (1..10); another index raises error 10013.
String GetFundSetup(int32_t index);
// The index-th fund serving the membership company (empty past the funds or past 10).
String ORMemberShipFundSetup(int32_t index, const String& memberShipCompany);
String GetORFundHeading(const String& fund);
// Whether the fund exists and serves the membership number: its list of numbers holds it as a
// whole item, or the list or the number is empty.
bool ORDoFundValidInJournal(const String& fund, const String& membershipNumber);
// For a sub-company, a new connected database of its main company, owned by the caller; null
// when the main company is this company or a booking centre, and for every other kind of company.
std::unique_ptr<TvqDefaultDatabase> ORMainCompanyDatabase();
// A save that holds a transaction on its main company's database lends that object to this one
// for its span: the member store then writes the main company's copy of a member through it, so
// that the copy is committed or rolled back with the save and no second session writes the main
// company's files meanwhile. The earlier loan (none) comes back when the scope ends.
class MainCompanyLoan {
 public:
  MainCompanyLoan(TvqDefaultDatabase& company, TvqDefaultDatabase& main);
  ~MainCompanyLoan();
  MainCompanyLoan(const MainCompanyLoan&) = delete;
  MainCompanyLoan& operator=(const MainCompanyLoan&) = delete;

 private:
  TvqDefaultDatabase& fCompany;
  TvqDefaultDatabase* fEarlier;
};
// The main company's database lent by the save running now; null when none is.
TvqDefaultDatabase* LentMainCompanyDatabase() const { return fLentMainCompany; }
ARWorkPlaceObject* ORMemberCurrentWorkPlace(const String& member);
ORMemberCareerHistoryObject* ORMemberCurrentMemberCareer(const String& member);
ARWorkPlaceObject* ORMemberWorkPlaceAtSpecificDate(const String& member, int32_t aDate);
String ORGetLatestEducationDescription(const String& member);

// --- membership applications, ballots and the other member services (member_services.cpp) ---
String GetORMemberShipApplicationTypeDescription(const String& applicationGroup);
// The group's accept text for status 3 and 5, its denial text for 4; else empty.
String GetORMembershipApplicationMemoText(const String& applicationGroup, int32_t status);
// The receipt text of the applications (number -> group code, taken in ascending number);
// empty without a dictionary. member is not consulted.
String GetORMembershipApplicationResultString(const std::map<int32_t, String>* apptypes,
                                              const String& member);
// The time the ballot rules judge by: the installation's time servers, or the local clock when
// none is configured (no server is built in).
TDateTime BallotClock();
// Judged at checkDate, or at BallotClock when checkDate is zero.
bool BallotIsOpen(const String& ballotId, TDateTime checkDate);
bool BallotHasStarted(const String& ballotId);
String GetLastORMeetingModerator();
bool UseMembershipCompanyForBooking();
