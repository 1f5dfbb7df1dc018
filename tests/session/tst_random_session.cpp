// A long seeded session of user actions on the real window, with a plain model of the four lists
// kept beside it. After every restart and at the end, the lists and the files written at exit
// must equal the model, and nothing may have crashed or raised an error box.
//   PELLOWIN_SESSION_SEED=<n>     replay a session (the seed is printed at the start)
//   PELLOWIN_SESSION_ACTIONS=<n>  its length (default 3000)
#include "support_session.h"

#include <QTest>

class TestRandomSession : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Session::FixClockAndLocale(); }

    void sessionKeepsEveryLine()
    {
        const quint32 seed = Session::SeedFromEnvironment();
        const int actions = Session::ActionsFromEnvironment(3000);
        qInfo("random session: seed %u, %d actions (PELLOWIN_SESSION_SEED=%u replays it)", seed, actions, seed);
        Session session(seed);
        for (int i = 0; i < actions; ++i) {
            session.Step();
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(session.Trail()));
        }
        session.RestartAndCompare();
        qInfo("%s", qPrintable(session.Summary()));
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(session.Trail()));
    }
};

QTEST_MAIN(TestRandomSession)
#include "tst_random_session.moc"
