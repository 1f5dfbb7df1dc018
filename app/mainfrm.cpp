/*
 * Starts and ends the main window and keeps its title, page choice and colours. The constructor
 * builds the controls, names them for assistive tools and connects their events, and only then
 * does FormCreate restore the saved state and adjust the layout; each step relies on the controls
 * made before it. The destructor saves the state again. The title bar doubles as a display,
 * showing the current page or the text last put there.
 */
#include "app/mainfrm.h"

#include "app/accessibility.h"

#include "controls/colorbutton.h"
#include "controls/gradlabl.h"
#include "controls/ktmbevel.h"
#include "controls/scrollingcredits.h"
#include "platform/application.h"
#include "platform/combobox.h"
#include "platform/datetime.h"
#include "platform/fonts.h"
#include "platform/listbox.h"
#include "platform/opendialog.h"
#include "platform/widgets.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    // Set before anything else, so that code running during the construction can already reach the
    // window.
    Form1 = this;
    Fonts::SubstituteDesignedFaces();
    CreateForm();
    MakeAccessible(this);
    ConnectHandlers();
    Application::Guard([this] { FormCreate(); });
}

TForm1::~TForm1()
{
    // The child controls still exist here, as QWidget deletes them after this body, so their
    // contents can be saved.
    Application::Guard([this] { FormDestroy(); });
    if (Form1 == this)
        Form1 = nullptr;
}

QString TForm1::Caption() const { return windowTitle(); }
void TForm1::SetCaption(const QString &caption) { setWindowTitle(caption); }

TListBox *TForm1::ListNumber(int k) const
{
    TListBox *const lists[] = {List1, list2, list3, list4};
    return k >= 1 && k <= 4 ? lists[k - 1] : nullptr;
}

void TForm1::FormCreate()
{
    DateTime::SetShortDateFormat(QStringLiteral("mmm/dd/yyyy"));
    openme->SetInitialDir(QCoreApplication::applicationDirPath());
    ShowPage(TabSheet1);
    SetCaption(QStringLiteral("Help"));
    RestoreState();
    CentreOnWindow(helper);
    CentreOnWindow(title);
    PlaceFrameOnShape();
    Application::SetHintPause(10);
    Neither->setChecked(true);
    ApplyTheme();
}

void TForm1::FormDestroy() { SaveState(); }

void TForm1::PageControl1Change()
{
    if (m_programChangesPage)
        return;
    SetCaption(PageControl1->tabText(PageControl1->currentIndex()));
}

void TForm1::ShowPage(QWidget *page)
{
    // setCurrentWidget emits currentChanged before it returns, so the flag is up exactly while
    // PageControl1Change has to ignore it.
    m_programChangesPage = true;
    PageControl1->setCurrentWidget(page);
    m_programChangesPage = false;
}

void TForm1::CentreOnWindow(QWidget *control)
{
    // Only x changes, and it is relative to the control's page: a frame 997 wide and a control 669
    // wide give 498 - 334 = 164.
    control->move(frameGeometry().width() / 2 - control->width() / 2, control->y());
}

void TForm1::PlaceFrameOnShape()
{
    // A shape of 989 by 646 at 0, 0 gives a frame of 969 by 626 at 10, 10.
    borders->setGeometry(Shape1->x() + 10, Shape1->y() + 10, Shape1->width() - 20, Shape1->height() - 20);
}

void TForm1::ApplyTheme()
{
    Shape1->SetBrushColor(ThemeColor);
    Shape2->SetBrushColor(ThemeColor);
    Shape3->SetBrushColor(ThemeColor);
    Panel1->SetColor(ThemeColor);
    panspeak->SetColor(ThemeColor);
    SetControlColor(speakbox, ThemeColor);
    mempan->SetColor(ThemeColor);
    borders->SetColor(ThemeColor);
    border2->SetColor(ThemeColor);
    newp->SetColor(ThemeColor);
    combo->SetColor(ThemeColor);
    SetControlColor(openbox, ThemeColor);
    openfile->SetColor(ThemeColor);
    Printme->SetColor(ThemeColor);
    saveme->SetColor(ThemeColor);
    Sorter->SetColor(ThemeColor);
    Finder->SetColor(ThemeColor);
    Inserter->SetColor(ThemeColor);
    title->SetFontColor(ThemeColor);
}
