# Read twice: by tests/CMakeLists.txt for the entries it adds itself (the shards), and by ctest
# for those it lists from the test programs (the last of tests/' include files). The entries that
# run longest start first, so that a run on few cores does not end with one long entry alone while
# the other cores idle: each entry's seconds in a sanitizer run and in an optimised run on two
# cores (brennic_entry_column: 0 or 1; 0 where the optimised build has no such entry). Every entry
# listed starts before every entry not listed, which keeps the cost of its kind
# (cmake/Brennic.cmake); an entry that a build does not have is passed over. Once ctest has timed a
# run (Testing/Temporary/CTestCostData.txt) it orders by those times instead.
set(brennic_entry_seconds
  UpgradeInterrupted.KilledBetweenThePartsOfATransactionOverTwoFoldersThenRunAgain 115  48
  UpgradeInterrupted.KilledInsideTheBigStepsOfALargeCompanyThenRunAgain             76 103
  test_upgrade_shard_0                                                              82  57
  test_upgrade_shared_2                                                             98  52
  test_upgrade_shared_1                                                             97  51
  test_upgrade_shared_3                                                             85  49
  test_upgrade_shared_0                                                             80  43
  InstallationLock.TwoRunsStartedTogetherGiveTheRowsOfOneCleanRun                   71  33
  StopRequest.ASignaledRunStopsAtASafePointAndTheNextRunFinishesIt                  64  40
  SyncTemplates.AMissingTemplateStopsTheCompanyUntilItIsBack                        51  25
  sample_installation_upgrades_end_to_end                                           48  29
  UpgradeInterrupted.KilledAtAnyMomentThenRunAgain                                  40  73
  UpgradeInterrupted.ADeviceThatCannotReadThenRunAgain                              31  83
  UpgradeInterrupted.ADiskThatFillsUpThenRunAgain                                   29  74
  UpgradeInterrupted.AReadThatFailsOnceThenRunAgain                                 28  82
  UpgradeInterrupted.AFailingDeviceThenRunAgain                                     26  75
  SecondRun.LeavesEveryFileAsTheFirstAndKeepsTheIndexAClassAdded                    32  21
  UsersFileRebuildFaults.TheUsersFileIsWholeUntilTheRenameAndTheNextRunFinishes      7  24
  test_upgrade_shard_3                                                              26  24
  test_tables_shard_0                                                               43   0
  test_tables_shard_6                                                               40   0
  test_tables_shard_4                                                               36   0
  test_tables_shard_7                                                               33   0
  test_tables_shard_3                                                               32   0
  test_db_shard_3                                                                   32   0
  test_tables_shard_2                                                               29   0
  test_tables_shard_5                                                               28   0
  test_tables_shard_1                                                               25   0
  test_companydb_shard_0                                                            25   0
)
list(LENGTH brennic_entry_seconds brennic_entry_count)
math(EXPR brennic_entry_last "${brennic_entry_count} - 1")
foreach(brennic_entry_at RANGE 0 ${brennic_entry_last} 3)
  list(GET brennic_entry_seconds ${brennic_entry_at} brennic_entry)
  math(EXPR brennic_entry_at "${brennic_entry_at} + 1 + ${brennic_entry_column}")
  list(GET brennic_entry_seconds ${brennic_entry_at} brennic_seconds)
  math(EXPR brennic_cost "100000 + ${brennic_seconds}")
  # When the build is configured, only the entries it has; ctest passes over the others.
  if(NOT COMMAND add_library)
    set_tests_properties(${brennic_entry} PROPERTIES COST ${brennic_cost})
  elseif(TEST ${brennic_entry})
    set_tests_properties(${brennic_entry} PROPERTIES COST ${brennic_cost})
  endif()
endforeach()
