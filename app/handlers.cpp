// Connects every control's events to its handler, each inside the error boundary.
#include "app/mainfrm.h"

#include "controls/colorbutton.h"
#include "platform/application.h"
#include "platform/listbox.h"

#include <QRadioButton>
#include <QTabWidget>

void TForm1::ConnectHandlers()
{
    using Application::Guarded;
    connect(PageControl1, &QTabWidget::currentChanged, this, Guarded([this](int) { PageControl1Change(); }));

    connect(Inserter, &TColorButton::clicked, this, Guarded([this] { InserterClick(); }));
    connect(List1, &TListBox::keyDown, this, Guarded([this](int &key, Qt::KeyboardModifiers) { List1KeyDown(key); }));
    connect(list2, &TListBox::keyDown, this, Guarded([this](int &key, Qt::KeyboardModifiers) { list2KeyDown(key); }));
    connect(list3, &TListBox::keyDown, this, Guarded([this](int &key, Qt::KeyboardModifiers) { list3KeyDown(key); }));
    connect(list4, &TListBox::keyDown, this, Guarded([this](int &key, Qt::KeyboardModifiers) { list4KeyDown(key); }));
    connect(RadioButton1, &QRadioButton::clicked, this, Guarded([this] { RadioButton1Click(); }));
    connect(RadioButton2, &QRadioButton::clicked, this, Guarded([this] { RadioButton2Click(); }));
    connect(RadioButton3, &QRadioButton::clicked, this, Guarded([this] { RadioButton3Click(); }));
    connect(RadioButton4, &QRadioButton::clicked, this, Guarded([this] { RadioButton4Click(); }));
}
