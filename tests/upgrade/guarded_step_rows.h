// Steps whose guard the repairs before the steps never leave standing, so that no run of the
// program shows their work: each run alone on FORN of the full sample with its guard set, and
// the rows it makes of FORN's step rows checked.
#pragma once

namespace brennic::test {

// 480: with release 504 stamped and the batch counter at 10, the memos of FORN's changed project
// journal lines move to the lines' fixed numbers, and the counter goes to 11.
void ExpectStep480RowsOnFornWithItsGuard();
// 488: with the batch counter below 20, FORN's approving vendor gets the company's levels, its
// open invoice drops the statuses of levels without an approver, the approvers become owners,
// and the counter goes to 20.
void ExpectStep488RowsOnFornWithItsGuard();

}  // namespace brennic::test
