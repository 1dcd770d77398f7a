#pragma once

#include <QString>

// Points HOME, the XDG folders and TMPDIR at a fresh folder for this test run, so that no
// test reads or writes the real user's settings, documents or temporary files. Must run
// before the application object exists, and before any thread starts. The folder is deleted
// when the test ends, also when it ends at once (_exit, a crash, a kill); one that a test run
// of an ended process left is deleted when the next test starts.
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment &) = delete;
    TestEnvironment &operator=(const TestEnvironment &) = delete;

    QString root() const { return m_root; }

private:
    QString m_root;
};

// Removes `folder` when this test ends, however it ends, for a folder a test must keep outside
// its own (one another account reaches). No use for one inside TestEnvironment's folder.
void RemoveWhenThisTestEnds(const QString &folder);
