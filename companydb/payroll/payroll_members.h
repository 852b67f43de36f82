// Included in the body of TvqDefaultDatabase: the payroll services (companydb/payroll/). Dates
// are packed dates (0: none). Keyed searches leave their table on the row found and without a
// range; record objects returned belong to their table and stay valid until it moves, value
// objects and lists belong to the caller. Writing services run in one transaction each.

// --- existence checks written by hand (payroll_checks.cpp); the keyed ones are lookup rows ---
// Index 0 of PrFishingTripsTable; raises "Veiðiferð með auðkennið %s er ekki til".
bool PrFishingTripExists(int32_t fishingTripID, bool raiseIfNot);
// Index 1 of PrPaymentInfoHeadTable: (empNo, year, payRun), or with an empty year any head of
// the employee (the range stays set).
bool PrPaymentInfoHeadExists(const String& empNo, const String& year, int32_t payRun,
                             bool raiseIfNot);
// A wage scale of the year (index 2, the range stays set); raises "Kaupskrá fyrir árið %s er
// ekki til".
bool PrKaupSkraExists(const String& year, bool raiseIfNot);
// The last active wage scale of index 3 with the id; raises "Virk Kaupskrá með auðkenni "%s" er
// ekki til".
bool PrActiveKaupSkraWithIdExists(const String& kskrId, bool raiseIfNot);
bool PrPaymentInfoHeadTableIsEmpty();
// Of the year, or of the whole table for an empty year; the table is left on index 0 without a
// range.
bool PrPostedPayRunJournalTableIsEmpty(const String& year);

// --- module switches (payroll_switches.cpp): each is on only at a control value of exactly 1 ---
bool PrFirstTimeInPayrollFinished();
bool PrSeamensModuleVisible();
bool FishermanPayRollVisible();
bool PrExtraJobsInCompanyVisible();
bool PrMultiFishingKaupskrarVisible();
bool PrMultiFishermenPercentagesVisible();

// --- pay runs (pay_runs.cpp) ---
// The last pay run by record id as a new value object; null on an empty table.
std::unique_ptr<PrPayRunValueObject> PrGetLastPayRun();
PrPayRunObject* GetLastPayRunObject();
// The last pay run's year, period, calculation, frequency, number and description; every number
// -1 and the text empty first; false on an empty table. A year that is no number raises.
bool GetLastPayRunInformation(int32_t& year, int32_t& dateFrom, int32_t& dateTo,
                              int32_t& typeOfCalculation, int32_t& paymentFrequency,
                              int32_t& payRunNumber, String& description);
// The period of the run: false for a missing run, no chosen period or an empty date.
bool PrPayRunDatesFromTo(int32_t number, const String& year, uint32_t& dateFrom,
                         uint32_t& dateTo);
bool PrPayRunDatesInsideBounds(int32_t number, const String& year, uint32_t dateOf);
bool PrPayRunIsVoid(int32_t number, const String& year);
// The numbers of the year's runs with a period end in the month (the month alone is compared);
// the year's range stays set on the pay-run table.
std::vector<int32_t> PrPayRunNumberListInMonth(const String& year, int32_t month);

// --- pay-run links and deletion (pay_run_links.cpp) ---
// Raises the pay run's not-found error for a missing run; unlinks a fishing run's trips or a
// prepayment run's periods, and their deductions, then deletes the run.
bool PrDeletePayRun(const String& year, int32_t number);
void PrClearFishingTripLink(const String& payrunYear, int32_t payrunNumber);
void PrClearFishingPrepayLink(const String& payrunYear, int32_t payrunNumber);
// Raises "Finn ekki frádráttarlínu með auðkennið %s" for a missing deduction.
void PrMarkDeduction(int32_t deductionRecordID, const String& payrunYear, int32_t payrunNumber);
// Deletes the employee's unpaid transfers of the run with their batch lines, unlinks the
// employee's deductions of the run and warns at the top of theMessages (may be null) of the
// paid amount that stays.
void DeleteEmployeeBankTrans(int32_t payRunNumber, const String& year, const String& employee,
                             TMessageListStringList* theMessages);

// --- pay slips (pay_slips.cpp) ---
bool PrIsUnpostedPayslip(const String& employeeNumber);
PrPaySlipHeadObject* GetPrPaySlipHeadObject(const String& employee, const String& year,
                                            int32_t payrunNumber, bool isPosted);
// A posted request for a line that only the unposted lines hold gives the unposted line.
PrPaySlipLineObject* GetPrPaySlipLineObject(int32_t headId, int32_t sequenceNumber,
                                            bool isPosted);
// The period end of the employee's last posted pay slip, else of the last unposted one; 0.
uint32_t PrEmployeeLastPayDate(const String& empNo);

// --- fishing trips and crews (fishing_crews.cpp, fishing_trip_dates.cpp) ---
void PrGetFishingTripCrewCount(int32_t fishingTripID, int32_t& aboardCount, int32_t& sickCount,
                               int32_t& inLandCount, int32_t& absentCount);
// The day after the time off of the employee's previous trip on the ship, or lastDateFrom.
uint32_t PrGetEmployeePreviousFishingTripDate(const String& employee, const String& ship,
                                              uint32_t lastDateFrom);
// The day after the end of the employee's membership of another trip that overlaps dateFrom.
// The crew table's filter conditions are cleared on every way out.
bool PrDetectOverlappingFishingTripStartDate(const String& employee, int32_t currentTripId,
                                             uint32_t dateFrom, uint32_t& newDateFrom);
// The ship's last trip (prepayment period) other than the current one; -1.
int32_t PrGetLastFishingTripID(const String& ship, int32_t currentFishingTripID);
int32_t PrGetLastFishingPrepayID(const String& ship, int32_t currentFishingPrepayID);
// One deduction per crew member of the trip at the rank's default amount; a missing rank raises
// and leaves none of them.
int32_t PrCreateDeductionForCrew(int32_t fishingTripID, const String& paymentCode,
                                 uint32_t paymentDate);
bool EmployeeHasFishingTripPercentageVariation(const String& employee, int32_t fishingTripId);
// The one dimension-1 number named as the ship; empty for none or several. GEDim1Table is left
// on index 1 without a range, also on error.
String GetLikelyDim1FromShipName(const String& ship);

// --- pay tables, work periods and day-work rates (pay_tables.cpp, work_periods.cpp) ---
// The version of pay table number valid at toDate (kNoDateLimit: the newest); raises "Launatafla
// %s %s er ekki til".
bool PrPayTableHeadExists(const String& number, uint32_t toDate, bool raiseIfNot);
// The head is not the newest version of its number.
bool PayTableHeadIsOldVersion(int32_t recId);
bool PrPayTableLineExists(const String& number, uint32_t toDate, const String& payCode,
                          bool raiseIfNot);
// The pay code in the newest version of the employee's pay table.
bool PrPayTablePayCodeExists(const String& employeeNumber, const String& payCode,
                             bool raiseIfNot);
// Whole years and days of the current work period at the date (-1: today in UTC), at least 0.
int32_t PrEmployeeWorkPeriodInYears(const String& employee, int32_t atCertainDate);
int32_t PrEmployeeWorkPerdioInDays(const String& employee, int32_t atCertainDate);
// The current work period's job ratio (at most 100) and work duty, to 2 decimals; 0 without one.
double PrEmployeeRegisteredJobRatio(const String& employee);
double PrEmployeeRegisteredWorkHoursDuty(const String& employee);
// The day-work rate of the employee's pay table at toDate; a missing employee always raises.
double PrDayPayRate(const String& empNo, uint32_t toDate, bool raiseIfNot);
// The monthly rate divided by the work duty.
double PrVirtualDayPayRate(const String& empNo, uint32_t toDate, bool raiseIfNot);
double PrVirtualDayPayRate(const String& empNo, bool raiseIfNot);

// --- pension and union pay codes (pension_union_codes.cpp) ---
// Raises the pay code's not-found error for a missing code.
bool PrPenLabPaymCodeHasSettings(const String& paymentCode, TComboBox_PrPenLabType penLabType,
                                 TComboBox_PrPaidBy paidBy);
// The first pay code with the settings on the lines of the employee's main-job funds, else of any
// of the employee's funds; empty for none. A missing fund or pay code raises its not-found error.
String PrFindEmployeePenLabCodeWithSettings(const String& empNo, TComboBox_PrPenLabType penLabType,
                                            TComboBox_PrPaidBy paidBy);
// False for a head without lines.
bool PrLabourUnionHeadContainsOnlySpecialReceiverLines(int32_t prLabourUnionHeadRecordID);
// A general pay code of group type 3 entered as 0 or 1.
bool IsShiftSupplementPayCode(const String& payCode);

// --- tax cards (tax_card_checks.cpp); obj is the record object of the card being validated ---
// False when another card of the employee (a spouse's card with isSpouse) covers days of obj's
// period (an open-ended obj reaches to the end of time) or is itself open-ended or empty.
bool PrEmployeeTaxInfoValid(const String& employee, const TFieldsBaseObject& obj, bool isSpouse);
// The employee's tax rows of the year (of every year for an empty one) stay ranged, on the last.
bool GetLastPrEmployeeTax(const String& employee, const String& year);
// The day after the period of the employee's last posted pay slip that used the tax card; 0.
uint32_t PrEmployeeLastTaxCardUsed(const String& employee, bool isSpouse);
bool EmployeeHasEftiraGreiddaSkatta(const String& employee);
bool EmployeeHasMedlag(const String& employee);

// --- the system pay codes (system_pay_codes.cpp) ---
// Creates the missing system pay codes among the other pay codes (917 only with control number
// 132 at 1), each posted on its own; when it created any in a company that has posted no pay
// run, it tells the user to complete their ledger links and answers true.
bool DetectAndRepairMissingPayrollSystemCodes();

// --- translations (payroll_translations.cpp); lang is a number of value list 1051 ---
// The line's description in the language: its pay-code table's translation, else the system
// text, else the same for the text before its last space joined again with the rest; the
// description itself when nothing is found.
String PrGetTranslateText(const PrPaySlipLineObject& obj, int32_t lang);
// formattedString formatted with args; unformatted when they do not match.
String GetTranslateText(const String& formattedString, const FormatArgs& args, int32_t componentId);
// The item texts of a drop-down list: none while the program's language is Icelandic.
std::unique_ptr<StringList> GetTranslateComboText(const String& formattedString,
                                                  int32_t componentId);
