#pragma once

#include <QString>

class ShellWindow;
class QWidget;

// The buttons of the three toolbar strips and their commands.
void installToolbars(ShellWindow& frm);
// Gives every toolbar button its pictures and tooltip.
void LoadToolbarImages(ShellWindow& frm);
// The raised image of a toolbar button: array "Image1", "Image2" or "Image3", odd index.
QWidget* ToolbarImage(ShellWindow& frm, const QString& array, int index);
// The toolbar button named "Image2(7)".
QWidget* ToolbarButton(ShellWindow& frm, const QString& name);
// Opens the popup menu `menuName` beside the toolbar image, through the platform layer.
void ShowButtonMenu(ShellWindow& frm, const QString& menuName, QWidget* image);
