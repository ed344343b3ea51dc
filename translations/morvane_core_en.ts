<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>morvane</name>
    <message>
        <location filename="../src/core/app/dialog_folders.h" line="+15"/>
        <source>保存・読込み時のデフォルトのフォルダの指定</source>
        <translation>Default folder for opening and saving</translation>
    </message>
    <message>
        <location filename="../src/core/app/frame_commands.h" line="+18"/>
        <source>ヘルプファイルが見つかりません</source>
        <translation>The help file was not found</translation>
    </message>
    <message>
        <location filename="../src/core/app/open_commands.h" line="+24"/>
        <source>ファイルが存在しません</source>
        <translation>The file does not exist</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/core/app/save_commands.h" line="+24"/>
        <location line="+4"/>
        <source>VBA用チートリスト (*.clt)</source>
        <translation>VBA cheat lists (*.clt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/core/app/save_commands.h" line="+2"/>
        <source>RetroArch チートファイル (*.cht)</source>
        <translation>RetroArch cheat files (*.cht)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/core/app/save_commands.h" line="+1"/>
        <source>mGBA チートファイル (*.cheats)</source>
        <translation>mGBA cheat files (*.cheats)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/core/app/save_commands.h" line="-6"/>
        <location line="+7"/>
        <location filename="../src/core/app/text_list_commands.h" line="+27"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>すべてのファイル (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <location filename="../src/core/app/peer_file_commands.h" line="+28"/>
        <source>16桁のコードの種類を選んでください</source>
        <translation>Choose the type of the 16-digit codes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>チートが含まれていません</source>
        <translation>The file contains no cheats</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>書き出せるコードがありません</source>
        <translation>There are no codes that can be written</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>GameShark と Action Replay v3 のコードが混ざっています。RetroArch では後の種類が正しく動きません</source>
        <translation>The list mixes GameShark and Action Replay v3 codes. In RetroArch, the codes of the type that comes later do not work correctly</translation>
    </message>
    <message>
        <location filename="../src/core/app/save_commands.h" line="-14"/>
        <source>内容が変更されています。保存しますか？</source>
        <translation>The list has been changed. Do you want to save it?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>VBA-M チートリスト (*.clt)</source>
        <translation>VBA-M cheat lists (*.clt)</translation>
    </message>
    <message>
        <location filename="../src/core/base/changed_file_error.h" line="+13"/>
        <source>ファイルは書き換えられましたが、完全なリストが残っていない可能性があります</source>
        <translation>The file was overwritten, but it may not hold the complete list</translation>
    </message>
    <message>
        <location filename="../src/core/clt/clt_loader.h" line="+15"/>
        <source>ファイルを開けませんでした</source>
        <translation>The file could not be opened</translation>
    </message>
    <message>
        <location filename="../src/core/clt/record_builder.h" line="+20"/>
        <source>空白の列が混ざっています。空白の列を詰めますか？</source>
        <translation>There are blank rows between the codes. Do you want to close up the blank rows?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>不正なコードが含まれています</source>
        <translation>The list contains invalid codes</translation>
    </message>
    <message>
        <location filename="../src/core/codes/code_box_entry.cpp" line="+17"/>
        <location filename="../src/core/editing/row_commands.h" line="+23"/>
        <source>これ以上コードを入力できません</source>
        <translation>No more codes can be entered</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>入力されているコードが不正です

対応しているフォーマットは

VBA(複合状態)
xxxxxxxx:yy
xxxxxxxx:yyyy
xxxxxxxx:yyyyyyyy

GameShark(PAR)
xxxxxxxxyyyyyyyy

AR GBX V3
xxxxxxxx yyyyyyyy

CodeBreaker
xxxxxxxx yyyy</source>
        <translation>The code entered is invalid

The supported formats are

VBA (combined)
xxxxxxxx:yy
xxxxxxxx:yyyy
xxxxxxxx:yyyyyyyy

GameShark (PAR)
xxxxxxxxyyyyyyyy

AR GBX V3
xxxxxxxx yyyyyyyy

CodeBreaker
xxxxxxxx yyyy</translation>
    </message>
    <message>
        <location filename="../src/core/codes/single_entry.cpp" line="+18"/>
        <source>アドレスが入力されていません</source>
        <translation>No address has been entered</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>アドレス長が長すぎます</source>
        <translation>The address is too long</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>アドレス長が短すぎます</source>
        <translation>The address is too short</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>アドレスの文字が不正です</source>
        <translation>The address contains invalid characters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>データが入力されていません</source>
        <translation>No data has been entered</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>データの文字が不正です</source>
        <translation>The data contains invalid characters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>データ長が短すぎます</source>
        <translation>The data is too short</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>データ長が長すぎます</source>
        <translation>The data is too long</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>これ以上チートを入力できません</source>
        <translation>No more cheats can be entered</translation>
    </message>
    <message>
        <location filename="../src/core/editing/row_commands.h" line="+3"/>
        <source>列の数が100を越えてしまうため挿入できません</source>
        <translation>Cannot insert: the list would have more than 100 rows</translation>
    </message>
    <message>
        <location filename="../src/core/editing/search_replace.h" line="+14"/>
        <source>検索する文字列が入力されていません</source>
        <translation>No search text has been entered</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>置換する文字列が入力されていません</source>
        <translation>No replacement text has been entered</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>検索が終了しました</source>
        <translation>The search has finished</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>置換が終了しました</source>
        <translation>Replacing has finished</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>置換すると文字列が長くなりすぎます</source>
        <translation>Replacing would make the text too long</translation>
    </message>
    <message>
        <location filename="../src/core/emulator/emulator_messages.h" line="+11"/>
        <source>起動中のVBAが見つかりましたが、システムがそのメモリへのアクセスを許可していません。
許可するには、管理者として次のコマンドを実行してください。
sysctl kernel.yama.ptrace_scope=0</source>
        <translation>A running VisualBoyAdvance was found, but the system does not allow access to its memory.
To allow it, run the following command as an administrator.
sysctl kernel.yama.ptrace_scope=0</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>起動中のVBAが終了したため、書き込みませんでした</source>
        <translation>The running VisualBoyAdvance has exited, so nothing was written</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>起動中のVBAのメモリに書き込めませんでした</source>
        <translation>Could not write to the memory of the running VisualBoyAdvance</translation>
    </message>
    <message>
        <location filename="../src/core/emulator/search_results.h" line="+19"/>
        <source>[VbaSearchAddress.dat]が見つかりません。</source>
        <translation>[VbaSearchAddress.dat] was not found.</translation>
    </message>
    <message>
        <location filename="../src/core/interop/vbam_clt.h" line="+56"/>
        <source>ゲームボーイ用のチートリストは開けません</source>
        <translation>Cheat lists for the Game Boy cannot be opened</translation>
    </message>
    <message>
        <location filename="../src/core/model/list_messages.h" line="+12"/>
        <source>コードが入力されていません</source>
        <translation>No codes have been entered</translation>
    </message>
    <message>
        <location filename="../src/core/textio/output_messages.h" line="+15"/>
        <source>設定でいずれかの表示を有効にしてください</source>
        <translation>Turn on at least one of the output items in the settings</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>「設定」→「テキスト出力」からいずれかの表示を有効にしてください</source>
        <translation>Turn on at least one of the items under “Settings” → “Text Output”</translation>
    </message>
    <message>
        <location filename="../src/core/tools/stepped_codes.cpp" line="+15"/>
        <source>基底アドレスが入力されていません</source>
        <translation>No base address has been entered</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>+h回数指定が入力されていません</source>
        <translation>No +h count has been entered</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>到達アドレスが入力されていません</source>
        <translation>No end address has been entered</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>基底アドレスの文字が不正です</source>
        <translation>The base address contains invalid characters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>基底データの文字が不正です</source>
        <translation>The base data contains invalid characters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>+h回数の文字が不正です</source>
        <translation>The +h count contains invalid characters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>到達アドレスの文字が不正です</source>
        <translation>The end address contains invalid characters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>アドレス+hの文字が不正です</source>
        <translation>The address +h step contains invalid characters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>データ+hの文字が不正です</source>
        <translation>The data +h step contains invalid characters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>+h回数がFFを超えています</source>
        <translation>The +h count is greater than FF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>アドレス+hが0のため、到達アドレスに到達しません</source>
        <translation>The address +h step is 0, so the end address is never reached</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>到達アドレスと基底アドレスの差分から+hを割った余りが0になりません</source>
        <translation>The difference between the end address and the base address is not a multiple of the address +h step</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>アドレス+hの符号が逆のため、到達アドレスに到達しません</source>
        <translation>The address +h step points away from the end address, so it is never reached</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>到達アドレスまでの+h回数がFFを超えています</source>
        <translation>Reaching the end address takes more than FF +h steps</translation>
    </message>
    <message>
        <location filename="../src/core/app/peer_file_commands.cpp" line="+43"/>
        <source>暗号化前のコード（GameSharkに暗号化）</source>
        <translation>Unencrypted codes (encrypt as GameShark)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>コードが100個を超えているため、%1個のコードを読み込みませんでした</source>
        <translation>The file holds more than 100 codes; codes not loaded: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1個のコードはこの形式で書き出せないため、書き出しませんでした</source>
        <translation>Codes not written because this format cannot hold them: %1</translation>
    </message>
    <message>
        <location filename="../src/core/app/text_list_commands.h" line="-10"/>
        <location line="+5"/>
        <source>テキストファイル (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+8"/>
        <source>CSVファイル (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/core/app/frame_commands.cpp" line="+27"/>
        <source>ヘルプをブラウザで開けませんでした。
%1</source>
        <translation>The help could not be opened in a browser.
%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>このMorvaneにはWebサイトのアドレスが設定されていません。
使い方と作り方はソースの最上位フォルダの README.md にあります。</source>
        <translation>This copy of Morvane has no web site address set.
How to use and build it is described in README.md in the top folder of the source.</translation>
    </message>
    <message>
        <location filename="../src/core/clt/record_builder.cpp" line="+199"/>
        <source>%1行目</source>
        <translation>Row %1</translation>
    </message>
    <message>
        <location filename="../src/core/emulator/address_table.cpp" line="+158"/>
        <source>&apos;%1&apos; は整数ではありません</source>
        <translation>&apos;%1&apos; is not an integer</translation>
    </message>
    <message>
        <location filename="../src/core/interop/vbam_clt.cpp" line="+96"/>
        <source>このチートリストには%1個のチートがあります。編集できるのは100個までです</source>
        <translation>This cheat list has %1 cheats. Up to 100 cheats can be edited</translation>
    </message>
    <message>
        <location filename="../src/core/app/io_error_text.h" line="+16"/>
        <source>I/O エラー (%1)</source>
        <translation>I/O error (%1)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>ファイルが大きすぎるため、読み込めませんでした</source>
        <translation>The file is too large, so it was not read</translation>
    </message>
</context>
</TS>
