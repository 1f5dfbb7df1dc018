#pragma once
// One random user session on the real window: a seeded stream of actions, each applied through
// the window's own controls, with the four lists' expected entries kept in a plain model.
#include "../app/support_voice.h"
#include "../app/support_window.h"

#include <QMap>
#include <QRandomGenerator>
#include <QStringList>

class QRadioButton;
class TRichEdit;
#include <array>
#include <functional>
#include <vector>

class Session {
public:
    explicit Session(quint32 seed);

    static void FixClockAndLocale();
    static quint32 SeedFromEnvironment();
    static int ActionsFromEnvironment(int fallback);

    // One action chosen by weight, then the lists compared with the model.
    void Step();
    // Closes the window (it writes its files), checks the files against the model, reopens it.
    void RestartAndCompare();
    // The seed and the last actions taken, for a failure report.
    QString Trail() const;
    // How often each action ran, what the voice said and how long the lists grew.
    QString Summary() const;

private:
    struct Action {
        const char *name;
        int weight;
        std::function<void()> run;
    };
    void DefineListActions();
    void DefineSelectionActions();
    void DefineMemoActions();
    void DefineMenuActions();
    void DefineLoadFileActions();
    void DefinePageActions();
    void ScriptDialogs();
    // The list whose radio button is checked among four, 0 for none.
    static int Checked(QRadioButton *const (&buttons)[4]);

    int Pick(int count) { return int(m_random.bounded(quint32(count))); }
    QString RandomText();
    int CaretPosition(const TRichEdit *memo, int from = 0);
    void CompareListsWithModel();
    void Note(const QString &what);

    quint32 m_seed;
    QRandomGenerator m_random;
    ScriptedVoices m_voices;
    WindowFixture m_window;
    QString m_filesDir;
    QString m_chosenFile;
    std::array<QStringList, 4> m_model;
    std::vector<Action> m_actions;
    int m_totalWeight = 0;
    QStringList m_trail;
    QMap<QString, int> m_counts;
};
