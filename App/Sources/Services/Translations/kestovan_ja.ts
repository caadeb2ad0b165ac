<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Kestovan</name>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Kestovan to your Applications folder?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestovan works best from the Applications folder. It moves itself there and opens again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Applications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don’t ask again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestovan couldn’t move itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag Kestovan into the Applications folder, then open it from there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your feedback couldn’t be sent. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestovan couldn’t reach the feedback service. Check your connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestovan couldn’t prepare the mail draft.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mail app could open the draft. Set up a mail app and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
