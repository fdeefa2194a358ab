/*
 * Tests of small DialogKit helpers: a group of radio buttons that may have nothing chosen, hooks
 * run when a field gains or loses focus, a tick box that enables other widgets, an Enter hook that
 * may swallow the key, and a panel of three colour scroll bars. Widgets made with new are owned by
 * the dialog and deleted with it.
 */
#include "kit/DialogKit.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(DialogKit, OptionGroupMayHaveNothingChosen)
{
    QWidget w;
    DialogKit::OptionGroup group;
    QRadioButton a(&w), b(&w);
    group.add(&a, 0);
    group.add(&b, 1);
    // With no choice made, chosen is -1. choose selects by value, a click changes the choice and
    // unchecks the other button, and clear returns to -1.
    EXPECT_EQ(group.chosen(), -1);
    group.choose(1);
    EXPECT_EQ(group.chosen(), 1);
    a.click();
    EXPECT_EQ(group.chosen(), 0);
    EXPECT_FALSE(b.isChecked());
    a.click();  // the chosen option stays chosen
    EXPECT_EQ(group.chosen(), 0);
    group.clear();
    EXPECT_EQ(group.chosen(), -1);
}

TEST(DialogKit, FocusHooksTickAndEnable)
{
    QDialog d;
    auto* field = new QLineEdit(&d);
    auto* other = new QLineEdit(&d);
    auto* option = new QRadioButton(&d);
    auto* tick = new QCheckBox(&d);
    int left = 0;
    DialogKit::tickOnFocus(field, option);
    DialogKit::onFocusOut(field, [&left] { ++left; });
    DialogKit::enableWhileTicked(tick, {other});
    // The dialog must be shown and active for focus to move, which the focus hooks depend on.
    // other starts disabled because tick is unchecked.
    d.show();
    QApplication::setActiveWindow(&d);
    EXPECT_FALSE(other->isEnabled());
    tick->setChecked(true);
    EXPECT_TRUE(other->isEnabled());
    // Focusing field ticks option, and moving focus on to other runs the focus-out hook once.
    field->setFocus();
    EXPECT_TRUE(option->isChecked());
    other->setFocus();
    EXPECT_EQ(left, 1);
}

TEST(DialogKit, EnterHookSwallowsTheKeyOnlyWhenAsked)
{
    QDialog d;
    auto* field = new QLineEdit(&d);
    auto* ok = new QPushButton(QStringLiteral("OK"), &d);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
    bool swallow = true;
    int enters = 0;
    DialogKit::onEnter(field, [&] {
        ++enters;
        return swallow;
    });
    d.show();
    field->setFocus();
    // While the hook returns true the key is swallowed, so the default button does not close the
    // dialog. Once the hook returns false, Return reaches OK and the dialog is accepted.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(enters, 1);
    EXPECT_TRUE(d.isVisible());
    swallow = false;
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(enters, 2);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST(DialogKit, RgbPanelReportsItsBars)
{
    DialogKit::RgbPanel panel;
    QList<std::pair<int, int>> moves;
    QObject::connect(&panel, &DialogKit::RgbPanel::moved, &panel, [&moves](int i, int v) {
        moves.append({i, v});
    });
    // 300 lies beyond the bar's range and is clamped to 255. That value shows in values() and in
    // the single moved signal, with green as index 1.
    panel.findChild<QScrollBar*>(QStringLiteral("GreenScroll"))->setValue(300);
    EXPECT_EQ(panel.values(), (std::array<int, 3>{0, 255, 0}));
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves[0], std::make_pair(1, 255));
}

}  // namespace
