/*
 * Names the strings by which hub messages, commands, changed properties and file actions are told
 * apart. RunUndoRedo compares a message type with Undo and Redo to choose a step on the command
 * stack, and returns false for other types. The match is on the value, including its case, and
 * several values differ from the name of their constant, so callers should use the constant and
 * not retype the text.
 */
#pragma once

#include <QString>

namespace EVENT {

/// The types of hub messages, which also name commands. The odd spellings are the real ones.
namespace CmdType {
// An inline constexpr variable is one shared object for all the sources that include it, and a
// QLatin1String only points at its literal, so defining one allocates nothing.
inline constexpr QLatin1String change_color{"change_color"};
inline constexpr QLatin1String UpdateLineColor{"UpdateLineColor"};
inline constexpr QLatin1String UpdateFillColor{"UpdateFillColor"};
inline constexpr QLatin1String ChangeStyle_Color{"ChangeStyle_Color"};
inline constexpr QLatin1String ChangeSubgrid{"ChangeSubgrid"};
inline constexpr QLatin1String ChangeSelectMode{"ChangeSelectMode"};
inline constexpr QLatin1String ChangeRegionSelectMode{"ChangeRegionSelectMode"};
inline constexpr QLatin1String ChangeDrawMode{"ChangeDrawMode"};
inline constexpr QLatin1String AddStroke{"AddStroke"};
inline constexpr QLatin1String DeleteStroke{"DeleteStroke"};
inline constexpr QLatin1String DeleteStrokeMulti{"DeleteStrokeMulti"};
inline constexpr QLatin1String move_actor{"move_actor"};
// This value begins the three that follow, so types must be compared whole: a prefix test for
// btnClick would also accept btnClick_2.
inline constexpr QLatin1String btnClick{"btnClick"};
inline constexpr QLatin1String btnClick_2{"btnClick_2"};
inline constexpr QLatin1String btnClick_3{"btnClick_3"};
inline constexpr QLatin1String btnClick_4{"btnClick_4"};
inline constexpr QLatin1String GridClick{"GridClick"};
inline constexpr QLatin1String HeadrClick{"HeadrClick"};
inline constexpr QLatin1String MenuClick{"MenuClick"};
inline constexpr QLatin1String Menu2Click{"Menu2Click"};
inline constexpr QLatin1String FooterClick{"FooterClick"};
inline constexpr QLatin1String Footer2Click{"Footer2Click"};
// This value and the next begin in lower case, unlike their names.
inline constexpr QLatin1String MoveCursor{"moveCursor"};
inline constexpr QLatin1String SelectIndex{"selectIndex"};
inline constexpr QLatin1String MoveOnCalendar{"MoveOnCalendar"};
inline constexpr QLatin1String SelectLayer{"SelectLayer"};
inline constexpr QLatin1String SelectSubLayer{"SelectSubLayer"};
inline constexpr QLatin1String File{"file"};
inline constexpr QLatin1String Select{"Select"};
inline constexpr QLatin1String RegionSelect{"RegionSelect"};
inline constexpr QLatin1String Edit{"Edit"};
inline constexpr QLatin1String Delete{"Delete"};
// The value has a capital O, so the text "Move" does not equal this constant.
inline constexpr QLatin1String Move{"MOve"};
inline constexpr QLatin1String InsertMyData{"InsertMyData"};
inline constexpr QLatin1String RateMe{"RateMe"};
inline constexpr QLatin1String DeleteLabel{"DeleteLabel"};
// RunUndoRedo returns true for this type and for Redo even when the stack has no step left, so
// true means that the type was handled, not that something was undone.
inline constexpr QLatin1String Undo{"Undo"};
inline constexpr QLatin1String Redo{"Redo"};
inline constexpr QLatin1String CheckUndoRedo{"CheckUndoRedo"};
inline constexpr QLatin1String Back{"Back"};
inline constexpr QLatin1String Cancel{"Cancel"};
inline constexpr QLatin1String Next{"Next"};
inline constexpr QLatin1String Prev{"Prev"};
inline constexpr QLatin1String Restart{"Restart"};
inline constexpr QLatin1String Quit{"Quit"};
inline constexpr QLatin1String Info{"Info"};
inline constexpr QLatin1String ChangeScene{"ChangeScene"};
inline constexpr QLatin1String Changed{"Changed"};
inline constexpr QLatin1String SetProp{"SetProp"};
inline constexpr QLatin1String Debug{"debug"};
inline constexpr QLatin1String PageUp{"PageUp"};
inline constexpr QLatin1String PageDwon{"PageDwon"};
// In the digit types the name has no underscore but the value has one: Num7 is "num_7".
inline constexpr QLatin1String Num0{"num_0"};
inline constexpr QLatin1String Num1{"num_1"};
inline constexpr QLatin1String Num2{"num_2"};
inline constexpr QLatin1String Num3{"num_3"};
inline constexpr QLatin1String Num4{"num_4"};
inline constexpr QLatin1String Num5{"num_5"};
inline constexpr QLatin1String Num6{"num_6"};
inline constexpr QLatin1String Num7{"num_7"};
inline constexpr QLatin1String Num8{"num_8"};
inline constexpr QLatin1String Num9{"num_9"};

// Sent by the label bar, the stamp panels and the memo editor.
inline constexpr QLatin1String OnColorStampPressed{"OnColorStampPressed"};
inline constexpr QLatin1String OnStampPressed{"OnStampPressed"};
inline constexpr QLatin1String OnStamp2Pressed{"OnStamp2Pressed"};
inline constexpr QLatin1String OnNewStampPressed{"OnNewStampPressed"};
inline constexpr QLatin1String HeaderDetailClick{"header_detail_click"};
} // namespace CmdType

/// The `prop` of a `PropChange`.
namespace Prop {
// The value of Label begins this one, so a `prop` must be compared whole as well.
inline constexpr QLatin1String LabelSelected{"label_selected"};
inline constexpr QLatin1String LongPressed{"long_pressed"};
inline constexpr QLatin1String Label{"label"};
} // namespace Prop

/// The data of "file".
namespace FileCommand {
inline constexpr QLatin1String Save{"save"};
inline constexpr QLatin1String Load{"load"};
inline constexpr QLatin1String Open{"open"};
} // namespace FileCommand

} // namespace EVENT
