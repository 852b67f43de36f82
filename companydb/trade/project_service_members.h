// Included in the body of TvqDefaultDatabase: the project services (companydb/trade/
// project_services.cpp, project_journal_totals.cpp; the phase, task and job-request switches in
// companydb/module_switches.cpp).

bool PjForeignDescriptionVisible();   // 35 "PJ-USEFOREIGNDESCRIPTION"
bool PjJobExtraInfoVisible();         // 17504 "PJ-PJUSEEXTRAINFO"
bool PjGJournalInCompanyVisible();    // exactly 1: 149 "PJ-USEGLBOOKING"
// Inserts and posts a job billed to the customer. A job number that exists already (engine
// status 5) cancels the insert without an error; every other error cancels it and passes on.
void CreateNewJob(const ARCustomerObject& arCustomerObj, const String& jobNumber,
                  const String& jobName);
// The next job number of the family permNo + delimiterChar + a sequence as wide as highvalue:
// one more than the last number at or before permNo + delimiterChar + highvalue when that one is
// of the family, else the family's first number.
String GenerateJobNumberWithSeq(const String& permNo, const String& delimiterChar,
                                const String& highvalue);
// Every total of the project journal head equals the sum of its lines' field (a missing head
// matches).
bool PjJournalHeadMatchWithLines(int32_t journalRecordId);
// Stores the line sums in the head totals that differ and posts the head when any did. True.
bool RecalculatePjJournalHeadWithLines(int32_t journalRecordId);
