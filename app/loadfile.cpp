// The Load File page: loading a text file into a list, and the voice settings.
#include "app/mainfrm.h"

#include "controls/colorbutton.h"
#include "platform/application.h"
#include "platform/listbox.h"
#include "platform/opendialog.h"
#include "platform/textfile.h"

#include <QLabel>
#include <QRadioButton>
#include <QSlider>

namespace {

// The list whose "Select List" button is checked on this page, or none.
TListBox *checkedTarget(const TForm1 &form)
{
    QRadioButton *const targets[] = {form.op1, form.op2, form.op3, form.op4};
    for (int k = 1; k <= 4; ++k)
        if (targets[k - 1]->isChecked())
            return form.ListNumber(k);
    return nullptr;
}

// A number label grows with its text, so that "-10" shows whole.
void showNumber(QLabel *label, int value)
{
    label->setText(QString::number(value));
    label->resize(label->sizeHint().width(), label->height());
}

} // namespace

// Any radio button of the page that becomes checked enables Load File; nothing disables it.
void TForm1::op1Click() { openfile->setEnabled(true); }

void TForm1::openfileClick()
{
    if (!openme->Execute())
        return;
    TListBox *target = checkedTarget(*this);
    if (!target)
        return;
    // Read first: a file that cannot be read leaves the list as it was.
    target->SetItems(TextFile::LoadLines(openme->FileName()));
}

void TForm1::volChange() { showNumber(Label5, vol->value()); }
void TForm1::raterChange() { showNumber(Label6, rater->value()); }

void TForm1::ConnectLoadFilePage()
{
    using Application::Guarded;
    // Clicking the radio button that is already checked changes nothing, so it enables nothing.
    for (QRadioButton *button : {op1, op2, op3, op4, sounder, RadioButton10})
        connect(button, &QRadioButton::toggled, this, Guarded([this](bool checked) {
                    if (checked)
                        op1Click();
                }));
    connect(openfile, &TColorButton::clicked, this, Guarded([this] { openfileClick(); }));
    connect(vol, &QSlider::valueChanged, this, Guarded([this] { volChange(); }));
    connect(rater, &QSlider::valueChanged, this, Guarded([this] { raterChange(); }));
}
